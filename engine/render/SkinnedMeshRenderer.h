#pragma once
// Draws a mesh of its own, whose vertices may carry bone weights (Mesh::BoneWeights) for the transforms
// in `bones`. The renderer draws it in its bind pose: the weights are kept for tools that read them, and
// the bones do not move the vertices.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* SharedMesh() const { return sharedMesh.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }
  const std::vector<Ref<Transform>>& Bones() const { return bones; }
  void SetBones(std::vector<Ref<Transform>> value) { bones = std::move(value); }

 private:
  Ref<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;

  REFLECT_DERIVED(SkinnedMeshRenderer, Renderer, FIELD(bones, attr::SerializeField))
};

}  // namespace engine
