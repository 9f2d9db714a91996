/*
 * Groups compile-time string constants in a class that cannot be constructed, so they are read
 * through the class name without an object.
 */
#pragma once
// Names of the analytics events and their parameters, shared by everything that reports play.

#include <string_view>

namespace tapfit {

class AnalyticsEvents {
 public:
  AnalyticsEvents() = delete;

  // The views point at string literals, which last as long as the program, so copies stay valid.
  // Being constexpr, the members are implicitly inline and need no definition in a source file.
  static constexpr std::string_view LEVEL_START = "level_start";
  static constexpr std::string_view LEVEL_FINISH = "level_finish";
  static constexpr std::string_view MATCH_START = "match_start";
  static constexpr std::string_view MATCH_FINISH = "match_finish";
  static constexpr std::string_view SESSION_START = "session_start";
  static constexpr std::string_view SESSION_FINISH = "session_finish";

  static constexpr std::string_view LEVEL_NUMBER = "level_number";
  static constexpr std::string_view MATCH_NUMBER = "match_number";
  static constexpr std::string_view TIME = "time";
  static constexpr std::string_view STATUS = "status";
  static constexpr std::string_view ATTEMPT = "attempt";

  // Values for STATUS, not parameter names.
  static constexpr std::string_view STATUS_FAIL = "fail";
  static constexpr std::string_view STATUS_COMPLETE = "complete";
  static constexpr std::string_view STATUS_EXIT = "exit";
};

}  // namespace tapfit
