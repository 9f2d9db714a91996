/*
 * Resolves built-in shader names through the current engine's assets; without an engine, every
 * name fails and is logged.
 */
#include "engine/render/Shader.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/RenderAssets.h"

namespace engine {

Shader* Shader::Find(std::string_view name) {
  RenderAssets* assets = RenderAssets::Current();
  Shader* found = assets ? assets->FindShader(name) : nullptr;
  if (!found) Log::Warning("Shader::Find: no shader \"" + std::string(name) + "\"");
  return found;
}

}  // namespace engine
