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

std::string LastComponent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<std::filesystem::path> ResourceFiles::FileOf(std::string_view path) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || engine->GetApplication().DataPath().empty() || !ResourcePath::IsSafe(path))
    return std::nullopt;
  const std::filesystem::path base =
      std::filesystem::path(engine->GetApplication().DataPath()) / kFolder / path;
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = base;
    file += ".";
    file += extension;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::unique_ptr<Object> ResourceFiles::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  if (!ResourcePath::IsSafe(path)) {
    Log::Error("Resources: " + RefusedPath(path));
    return nullptr;
  }
  // Met again while it is being read: the cycle is reported where the reference is.
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) return nullptr;
  const std::optional<std::filesystem::path> file = FileOf(path);
  if (!file) return nullptr;

  const std::string fileName = file->generic_string();
  std::string problem;
  const std::optional<Variant> document = JsonFile::Read(*file, problem);
  if (!document) {
    Log::Error(fileName + ": " + problem);
    return nullptr;
  }
  const AssetLinks links{
      [this](std::string_view referenced, std::string& why) { return LoadReferenced(referenced, why); },
      [this](std::string_view guid, std::string& why) { return guids_.ResourcePathOf(guid, why); },
  };
  loading_.emplace_back(path);
  std::unique_ptr<Object> asset;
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
  Object* asset = Engine::Current().GetResources().Load(path);
  if (!asset) problem = "no asset \"" + std::string(path) + "\"";
  return asset;
}

}  // namespace engine
