/*
 * Answers GUID lookups from a table held in memory. ResourcePathOf first calls LoadIfNeeded, which
 * reads the file again only when its name differs from loadedFrom_. Project paths are checked at
 * lookup and not at load, so a refused one fails only its own GUID.
 */
#include "engine/resources/GuidTable.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/ResourcePath.h"

namespace engine {

std::optional<std::string> GuidTable::ResourcePathOf(std::string_view guid, std::string& problem) {
  LoadIfNeeded();
  auto it = projectPaths_.find(guid);
  if (it == projectPaths_.end()) {
    problem = "no GUID \"" + std::string(guid) + "\" in the GUID table";
    return std::nullopt;
  }
  std::optional<std::string> resourcePath = ResourcePath::FromProjectPath(it->second);
  if (!resourcePath) {
    problem = "refused the path \"" + it->second + "\" of GUID \"" + std::string(guid) +
              "\": only safe paths under \"" + std::string(ResourcePath::kProjectResourcesFolder) +
              "\" can be loaded";
  }
  return resourcePath;
}

void GuidTable::LoadIfNeeded() {
  Engine* engine = Engine::CurrentOrNull();
  const std::string folder = engine ? engine->GetApplication().StreamingAssetsPath() : std::string();
  const std::string file =
      folder.empty() ? std::string() : (std::filesystem::path(folder) / kFileName).generic_string();
  // At first loadedFrom_ holds no value, which differs even from an empty name. Without an engine
  // or folder the name is empty, and the table is cleared and left so.
  if (loadedFrom_ == file) return;
  // Recorded before the read is tried, so a table that fails is not read and logged again at every
  // lookup.
  loadedFrom_ = file;
  projectPaths_.clear();
  if (file.empty()) return;

  const std::optional<std::filesystem::path> resolved = ResourcePath::Confine(folder, kFileName);
  if (!resolved) {
    Log::Error("GUID table " + file + ": refused, it resolves outside the streaming-assets folder");
    return;
  }
  std::string problem;
  std::optional<Variant> table = JsonFile::Read(*resolved, problem);
  if (!table) {
    Log::Error("GUID table " + file + ": " + problem);
    return;
  }
  const VariantDict* entries = table->TryGet<VariantDict>();
  if (!entries) {
    Log::Error("GUID table " + file + ": expected one object from GUID to project path");
    return;
  }
  for (const auto& [guid, path] : *entries) {
    // An entry that is not a text is logged and left out; the rest still load.
    if (const std::string* text = path.TryGet<std::string>()) {
      projectPaths_.emplace(guid, *text);
    } else {
      Log::Error("GUID table " + file + ": " + guid + ": expected a project path text");
    }
  }
}

}  // namespace engine
