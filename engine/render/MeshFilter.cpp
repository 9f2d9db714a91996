/*
 * A mesh set from code wins; otherwise the current engine's primitive is used, or null without an
 * engine.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/RenderAssets.h"

namespace engine {

engine::Mesh* MeshFilter::SharedMesh() const {
  if (engine::Mesh* set = sharedMesh.Get()) return set;
  RenderAssets* assets = RenderAssets::Current();
  return assets ? &assets->Primitive(mesh) : nullptr;
}

}  // namespace engine
