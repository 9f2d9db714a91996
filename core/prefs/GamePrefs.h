#pragma once
// The preference keys of the application core.

#include <string_view>

namespace tapfit {

class GamePrefs {
 public:
  GamePrefs() = delete;

  static constexpr std::string_view ApplicationVersion = "application_version";
  static constexpr std::string_view LastBackgroundStateChangeTime = "last_background_state_change_time";
  static constexpr std::string_view IsFirstLaunch = "is_first_launch";
  static constexpr std::string_view CurrentLevel = "current_level";
};

}  // namespace tapfit
