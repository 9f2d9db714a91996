/*
 * Answers key lookups from a JSON file of string pairs in the data folder. The file is read on the
 * first lookup and the result, even an empty one, serves later lookups until the engine shuts
 * down.
 */
#include "core/assets/BuildInfo.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JsonConvert.h"
#include "util/PathUtils.h"

namespace tapfit {

// An unknown key gives an empty string, the same as a key stored with an empty value.
std::string BuildInfo::GetInfoByKey(std::string_view key) {
  const auto& dictionary = Dictionary();
  auto it = dictionary.find(key);
  return it == dictionary.end() ? std::string() : it->second;
}

const engine::OrderedMap<std::string, std::string>& BuildInfo::Dictionary() {
  if (buildInfoDictionary) return *buildInfoDictionary;
  // Filled before anything can fail, so each early return below hands out an empty dictionary and
  // the file isn't tried again.
  buildInfoDictionary.emplace();
  if (engine::Engine::CurrentOrNull()) engine::Engine::AddShutdownHook([] { buildInfoDictionary.reset(); });

  const std::string& dataPath = engine::Application::DataPath();
  if (dataPath.empty()) return *buildInfoDictionary;
  const std::string path = PathUtils::AppendPathComponent(dataPath, BuildInfoFilePath);
  const std::optional<std::filesystem::path> file =
      engine::ResourcePath::Confine(dataPath, BuildInfoFilePath);
  if (!file) {
    // Straight to the engine log: an unsafe path is reported in every build, not only behind the gate.
    engine::Log::Error("BuildInfo refused " + path + ": it resolves outside the data folder");
    return *buildInfoDictionary;
  }
  std::error_code code;
  // The error_code overload doesn't throw; an absent file simply leaves the dictionary empty, with
  // nothing logged.
  if (!std::filesystem::is_regular_file(*file, code)) return *buildInfoDictionary;
  std::ifstream in(*file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // A null result or a parse error keeps the empty dictionary.
    if (auto read = JsonConvert::DeserializeObject<engine::OrderedMap<std::string, std::string>>(text))
      buildInfoDictionary = std::move(*read);
  } catch (const std::exception& error) {
    CustomDebug::LogError("BuildInfo can't read " + path + ": " + error.what());
  }
  return *buildInfoDictionary;
}

}  // namespace tapfit
