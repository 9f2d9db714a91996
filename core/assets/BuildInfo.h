#pragma once
// Facts about the build, from "Resources/build_info.json" under the data folder: one JSON object of
// texts ("BuildNumber" and whatever else the build pipeline writes). Read on first use and kept; a file
// that resolves outside the data folder (a symbolic link elsewhere) is refused and reads as none.

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/OrderedMap.h"

namespace tapfit {

class BuildInfo {
 public:
  BuildInfo() = delete;

  static constexpr std::string_view BuildNumberKey = "BuildNumber";
  static constexpr std::string_view BuildInfoFilePath = "Resources/build_info.json";

  // The value stored under `key`, or the empty text (also when there is no build-info file).
  static std::string GetInfoByKey(std::string_view key);

 private:
  static const engine::OrderedMap<std::string, std::string>& Dictionary();

  // Dropped when the engine shuts down, so a new engine (in tests) reads its own file.
  static inline std::optional<engine::OrderedMap<std::string, std::string>> buildInfoDictionary;
};

}  // namespace tapfit
