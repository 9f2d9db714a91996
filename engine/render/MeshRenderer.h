#pragma once
// Draws the shape of the MeshFilter on its object with a material, while the object is active and the
// renderer enabled. The material is shared: changing it changes every renderer that names it.
//   {"$type": "MeshRenderer", "material": {"$guid": "<guid of Materials/Pig.asset>"}}
// Without a material the shape is drawn white.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Behaviour {
 public:
  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) { material = value; }

 private:
  Ref<Material> material;

  REFLECT_DERIVED(MeshRenderer, Behaviour, FIELD(material, attr::SerializeField))
};

}  // namespace engine
