/*
 * While the inherited list is empty, the single material answers for index 0; a filled list
 * replaces it.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

int MeshRenderer::MaterialCount() const {
  return materials.empty() ? 1 : Renderer::MaterialCount();
}

Material* MeshRenderer::SharedMaterial(int index) const {
  if (materials.empty()) return index == 0 ? material.Get() : nullptr;
  return Renderer::SharedMaterial(index);
}

}  // namespace engine
