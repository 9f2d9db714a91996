#pragma once
// Draws the mesh of the MeshFilter on its object with a material, while the object is active and the
// renderer enabled. The material is shared: changing it changes every renderer that names it.
//   {"$type": "MeshRenderer", "material": {"$guid": "<guid of Materials/Pig.asset>"}}
// `material` is the material of sub-mesh 0; a mesh with more sub-meshes names the others in
// `materials` (which, when set, lists every sub-mesh's from the first). Without a material the mesh is
// drawn white.

#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) { material = value; }

  int MaterialCount() const override;
  Material* SharedMaterial(int index) const override;

 private:
  Ref<Material> material;

  REFLECT_DERIVED(MeshRenderer, Renderer, FIELD(material, attr::SerializeField))
};

}  // namespace engine
