#pragma once
// What the renderers have in common: the materials they draw with, one per sub-mesh of their mesh, and
// whether they take part (enabled on an active object). MeshRenderer draws a MeshFilter's mesh,
// SkinnedMeshRenderer a mesh of its own.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  // Materials by sub-mesh index. An entry may be none: that sub-mesh is drawn white.
  virtual int MaterialCount() const { return static_cast<int>(materials.size()); }
  // None for an index out of range or a destroyed material.
  virtual Material* SharedMaterial(int index) const;
  const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

  bool CastShadows() const { return castShadows; }
  void SetCastShadows(bool value) { castShadows = value; }

 protected:
  std::vector<Ref<Material>> materials;
  bool castShadows = true;

  REFLECT_DERIVED(Renderer, Behaviour, FIELD(materials, attr::SerializeField),
                  FIELD(castShadows, attr::SerializeField))
};

}  // namespace engine
