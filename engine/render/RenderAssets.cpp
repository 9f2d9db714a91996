/*
 * Owns one copy of each built-in asset and hands out pointers and references to it. The
 * constructor makes the shaders and the default material, while a primitive waits until it is
 * first asked for.
 */
#include "engine/render/RenderAssets.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

static_assert(static_cast<std::size_t>(PrimitiveType::Plane) + 1 == 5, "one mesh slot per primitive");

RenderAssets::RenderAssets(Engine& /*engine*/)
    : standard_(std::make_unique<Shader>(std::string(Shader::kStandard))),
      unlit_(std::make_unique<Shader>(std::string(Shader::kUnlit))),
      defaultMaterial_(std::make_unique<Material>("Default-Material")) {}

RenderAssets* RenderAssets::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Module<RenderAssets>() : nullptr;
}

// Callers asking for the same type share one mesh, so changing it changes it for all of them. A
// filled slot is not replaced.
Mesh& RenderAssets::Primitive(PrimitiveType type) {
  auto& slot = primitives_[static_cast<std::size_t>(type)];
  if (!slot) slot = BuildPrimitiveMesh(type);
  return *slot;
}

Shader* RenderAssets::FindShader(std::string_view name) const {
  if (name == Shader::kStandard) return standard_.get();
  if (name == Shader::kUnlit) return unlit_.get();
  return nullptr;
}

}  // namespace engine
