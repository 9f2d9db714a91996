/*
 * Looks a material up by sub-mesh index, giving null outside the list.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material* Renderer::SharedMaterial(int index) const {
  if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
  return materials[static_cast<std::size_t>(index)].Get();
}

}  // namespace engine
