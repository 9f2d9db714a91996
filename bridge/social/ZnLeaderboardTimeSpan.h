#pragma once
// The plug-in's periods of a board, and the engine's time scope mapped onto them.

#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "engine/social/Social.h"

namespace tapfit {

enum class ZnLeaderboardTimeSpan : std::int32_t { Daily = 0, Weekly = 1, AllTime = 2 };
REFLECT_ENUM(ZnLeaderboardTimeSpan, Daily, Weekly, AllTime)

// Today is Daily, a week Weekly, every other value AllTime.
constexpr ZnLeaderboardTimeSpan ToNativeTimeSpan(engine::TimeScope scope) {
  switch (scope) {
    case engine::TimeScope::Today:
      return ZnLeaderboardTimeSpan::Daily;
    case engine::TimeScope::Week:
      return ZnLeaderboardTimeSpan::Weekly;
    default:
      return ZnLeaderboardTimeSpan::AllTime;
  }
}

}  // namespace tapfit
