/*
 * Turns a resource path into an object: it finds the file under the data folder, parses it, and
 * hands the tree to AssetReader with two callbacks for references to other assets. A reference
 * goes through the engine's store, which may come back into Load here, so loading_ works as a
 * stack of the paths being read and ends a cycle. A missing file gives a plain nullptr; a refused
 * or broken one is logged first.
 */
#include "engine/resources/ResourceFiles.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetReader.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

std::string RefusedPath(std::string_view path) {
  return "refused the resource path \"" + std::string(path) + "\": it would leave the resources folder";
}

std::string LeadsOutside(std::string_view path) {
  return "refused the resource path \"" + std::string(path) +
         "\": its file resolves outside the data folder through a symbolic link";
}

std::string LastComponent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

struct Lookup {
  std::optional<std::filesystem::path> file;  // resolved, so what is read is what was checked
  std::string name;                           // the file as asked for, for log lines
  bool outside = false;
};

// The first extension with a file wins; one that resolves outside the data folder stops the search.
Lookup Find(std::string_view path) {
  // An unsafe path gives the same empty result as a missing file, so Load tests the path itself
  // beforehand in order to log it.
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || engine->GetApplication().DataPath().empty() || !ResourcePath::IsSafe(path)) return {};
  const std::string& dataPath = engine->GetApplication().DataPath();
  for (std::string_view extension : ResourceFiles::kExtensions) {
    std::string relative = std::string(ResourceFiles::kFolder) + "/" + std::string(path) + ".";
    relative += extension;
    std::optional<std::filesystem::path> file = ResourcePath::Confine(dataPath, relative);
    if (!file) return {std::nullopt, {}, true};
    // With the error code overload a failed query does not throw; it counts as no file, and the
    // next extension is tried.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(*file, ignored))
      return {std::move(file), (std::filesystem::path(dataPath) / relative).generic_string(), false};
  }
  return {};
}

}  // namespace

std::optional<std::filesystem::path> ResourceFiles::FileOf(std::string_view path) {
  return Find(path).file;
}

std::unique_ptr<Object> ResourceFiles::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  if (!ResourcePath::IsSafe(path)) {
    Log::Error("Resources: " + RefusedPath(path));
    return nullptr;
  }
  // Met again while it is being read: the cycle is reported where the reference is.
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) return nullptr;
  const Lookup found = Find(path);
  if (found.outside) {
    Log::Error("Resources: " + LeadsOutside(path));
    return nullptr;
  }
  if (!found.file) return nullptr;

  const std::string& fileName = found.name;
  std::string problem;
  const std::optional<Variant> document = JsonFile::Read(*found.file, problem);
  if (!document) {
    Log::Error(fileName + ": " + problem);
    return nullptr;
  }
  const AssetLinks links{
      [this](std::string_view referenced, std::string& why) { return LoadReferenced(referenced, why); },
      [this](std::string_view guid, std::string& why) { return guids_.ResourcePathOf(guid, why); },
  };
  // The path goes on the stack before the references are resolved. If A refers to B and B to A,
  // loading_ holds A and B when A is asked for again, and LoadReferenced refuses it.
  loading_.emplace_back(path);
  std::unique_ptr<Object> asset;
  // An exception caught here still reaches the pop below. A path left on the stack would look like
  // a cycle to later loads, and they would return nullptr.
  try {
    asset = AssetReader::Read(*document, fileName, LastComponent(path), links);
  } catch (const std::exception& error) {
    Log::Error(fileName + ": " + error.what());
    asset.reset();
  }
  loading_.pop_back();
  return asset;
}

Object* ResourceFiles::LoadReferenced(std::string_view path, std::string& problem) {
  if (!ResourcePath::IsSafe(path)) {
    problem = RefusedPath(path);
    return nullptr;
  }
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
    problem = "\"" + std::string(path) + "\" refers back to itself through its references";
    return nullptr;
  }
  // Asking the store rather than this source lets an asset that is already loaded be shared, and
  // lets a source earlier in the order supply it.
  Object* asset = Engine::Current().GetResources().Load(path);
  if (!asset) problem = "no asset \"" + std::string(path) + "\"";
  return asset;
}

}  // namespace engine
