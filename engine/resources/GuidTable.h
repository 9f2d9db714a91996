#pragma once
// The build's table of asset GUIDs, as asset files use it for {"$guid": ...}: "<StreamingAssetsPath>/guids",
// one JSON object from GUID text to project path ("Assets/Resources/Levels/Level1.asset"). Read on first
// use and again when the streaming-assets folder changes; a missing or broken table, or one that resolves
// outside that folder, is logged once and knows no GUID.
//
// The system's GUIDMapper reads the same file for its asset links, with its own messages. Two small
// readers of one file were chosen over a resolver the system installs into the engine: the engine then
// works on its own (tools, tests) and no hook has to be wired in the right order at start-up.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GuidTable {
 public:
  static constexpr std::string_view kFileName = "guids";

  // The resource path ("Levels/Level1") of the asset with `guid`; none with `problem` set when the GUID
  // is unknown or its path is not a safe one under "Assets/Resources/".
  std::optional<std::string> ResourcePathOf(std::string_view guid, std::string& problem);

 private:
  void LoadIfNeeded();

  std::optional<std::string> loadedFrom_;  // the table file last read
  std::map<std::string, std::string, std::less<>> projectPaths_;
};

}  // namespace engine
