#pragma once
// Turns the GUIDs that asset links hold into project paths, using the "guids" table the build places in
// the streaming-assets folder: one JSON object from GUID text to project path
// ("Assets/Resources/Levels/Level1.asset"). Parsed once per run, on first use or at start-up, whichever
// comes first; a missing table is not retried and then no GUID is found. A table that resolves outside
// the streaming-assets folder (a symbolic link elsewhere) is refused, with an error in every build.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/OrderedMap.h"

namespace tapfit {

class GUIDMapper {
 public:
  GUIDMapper() = delete;

  static constexpr std::string_view GuidsFileName = "guids";

  // The project path of `guid`, or none (logged).
  static std::optional<std::string> GUIDToAssetPath(std::string_view guid);
  // The start-up hook: parses the table unless that has happened.
  static void RuntimeInitialize();
  static void Parse();

  static const engine::OrderedMap<std::string, std::string>& GuidMap() { return guidMap; }
  static bool IsParse() { return isParse; }

 private:
  // `path` is the table's address, `file` where it resolves inside the streaming-assets folder.
  static std::optional<std::string> ReadTable(const std::string& path, const std::filesystem::path& file);

  // Reset when the engine shuts down, so a new engine (in tests) reads its own table.
  static inline engine::OrderedMap<std::string, std::string> guidMap;
  static inline bool isParse = false;
};

}  // namespace tapfit
