/*
 * Loads a JSON table of GUIDs and paths into a static map once, then answers lookups from memory.
 * The lookup and the start-up hook both go through Parse, which marks the table as parsed,
 * confines the file name to the streaming-assets folder, has ReadTable fetch the text and
 * deserializes it. A failure at any of these steps leaves the map empty, so later lookups log a
 * miss instead of reading again.
 */
#include "core/assets/GUIDMapper.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/resources/FileRequest.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JsonConvert.h"
#include "util/PathUtils.h"

namespace tapfit {
namespace {

using GuidTable = engine::OrderedMap<std::string, std::string>;

// Fixed notation with ten decimals, so 1.5 becomes "1.5000000000"; snprintf cuts anything that
// would overrun the buffer.
std::string FixedTenDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.10f", value);
  return text;
}

}  // namespace

std::optional<std::string> GUIDMapper::GUIDToAssetPath(std::string_view guid) {
  Parse();
  if (auto it = guidMap.find(guid); it != guidMap.end()) return it->second;
  CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + std::string(guid));
  return std::nullopt;
}

void GUIDMapper::RuntimeInitialize() {
  Parse();
}

void GUIDMapper::Parse() {
  if (isParse) return;
  const std::string& folder = engine::Application::StreamingAssetsPath();
  const std::string path = PathUtils::AppendPathComponent(folder, GuidsFileName);
  // A stopwatch for the log line only; nothing depends on it.
  const auto started = std::chrono::steady_clock::now();
  // Set before the read, so the early returns below also count as parsed and a failed load costs
  // only one attempt.
  isParse = true;
  // Each successful pass of the isParse guard adds one hook. As the hook clears isParse, the first
  // lookup under the next engine parses again and adds its own.
  if (engine::Engine::CurrentOrNull()) {
    engine::Engine::AddShutdownHook([] {
      guidMap.clear();
      isParse = false;
    });
  }

  // Without a folder there is no table: never one of the working directory.
  const std::optional<std::filesystem::path> file =
      folder.empty() ? std::nullopt
                     : engine::ResourcePath::Confine(engine::FileRequest::LocalPath(folder), GuidsFileName);
  // An empty folder skips this branch and ends in the "can't find file" message below.
  if (!folder.empty() && !file) {
    // Straight to the engine log: an unsafe path is reported in every build, not only behind the gate.
    engine::Log::Error("GUIDMapper.Error refused the table : " + path +
                       " (it resolves outside the streaming-assets folder)");
    return;
  }
  const std::optional<std::string> text = file ? ReadTable(path, *file) : std::nullopt;
  if (!text) {
    CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
    return;
  }
  try {
    // A result without a value becomes an empty table; malformed text that throws is handled
    // below.
    guidMap = JsonConvert::DeserializeObject<GuidTable>(*text).value_or(GuidTable());
  } catch (const std::exception& error) {
    CustomDebug::LogError("GUIDMapper.Error can't read file : " + path + " (" + error.what() + ")");
    guidMap.clear();
  }
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  // Also reached after a parse error, then with a count of 0.
  CustomDebug::Log("GUIDMapper.Parse by : " + FixedTenDecimals(milliseconds) + " milliseconds for " +
                   std::to_string(guidMap.size()));
}

std::optional<std::string> GUIDMapper::ReadTable(const std::string& path, const std::filesystem::path& file) {
  // Inside the application package the table is read through a file request, waited for in place.
  if (path.find(PathUtils::WWW_FILE_PREFIX) != std::string::npos) {
    std::shared_ptr<engine::FileRequest> request = engine::FileRequest::Get(path);
    // Blocks the calling thread, polling every millisecond until the request finishes.
    while (!request->IsDone())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::optional<std::string> text;
    // The text is taken before Dispose; a request with an error leaves it unset, which Parse
    // reports as not found.
    if (request->Error().empty()) text = request->Text();
    request->Dispose();
    return text;
  }
  std::error_code code;
  // The error_code overload reports failure without throwing, so a missing file or a directory
  // simply gives none.
  if (!std::filesystem::is_regular_file(file, code)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace tapfit
