#pragma once
// The running engine's built-in render assets: a mesh for each primitive shape, the built-in shaders and
// the white material that stands in for a missing one. Made on first use, gone with the engine, so no
// asset outlives the engine whose objects point at it.

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/EngineModule.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/Shader.h"

namespace engine {

class RenderAssets : public EngineModule {
 public:
  explicit RenderAssets(Engine& engine);

  // The running engine's assets; nullptr when no engine runs.
  static RenderAssets* Current();

  Mesh& Primitive(PrimitiveType type);
  Shader* FindShader(std::string_view name) const;
  Shader& Standard() const { return *standard_; }
  Material& DefaultMaterial() const { return *defaultMaterial_; }

 private:
  static constexpr std::size_t kPrimitiveCount = 5;
  std::array<std::unique_ptr<Mesh>, kPrimitiveCount> primitives_;
  std::unique_ptr<Shader> standard_;
  std::unique_ptr<Shader> unlit_;
  std::unique_ptr<Material> defaultMaterial_;
};

}  // namespace engine
