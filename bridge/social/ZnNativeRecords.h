#pragma once
// The records the plug-in sends as JSON text: a player, a score, an achievement. Members match the
// plug-in's keys exactly; a missing key leaves a field at its default, an unknown one is skipped.
// Timestamps are milliseconds since 1970-01-01 00:00 UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/social/ZnAchievementState.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/DateTime.h"

namespace tapfit {

struct ZnNativeUserProfile {
  std::string id;
  std::string name;
  std::string displayName;
  std::string title;
  std::string iconImageUri;
  std::string hiResImageUri;

  std::string ToString() const;

  REFLECT(ZnNativeUserProfile, FIELD(id), FIELD(name), FIELD(displayName), FIELD(title), FIELD(iconImageUri),
          FIELD(hiResImageUri))
};

struct ZnNativeScore {
  std::int64_t score = 0;
  std::int64_t timestampMillis = 0;
  std::string displayScore;
  std::string playerId;
  std::int64_t rank = 0;

  // The epoch plus the timestamp; the epoch itself for a timestamp beyond the calendar (logged).
  engine::DateTime Date() const;
  std::string ToString() const;

  REFLECT(ZnNativeScore, FIELD(score), FIELD(timestampMillis), FIELD(displayScore), FIELD(playerId),
          FIELD(rank))
};

struct ZnNativeAchievement {
  std::string id;
  std::string name;
  std::string description;
  std::int64_t xpValue = 0;
  ZnAchievementState state = ZnAchievementState::Unlocked;
  ZnAchievementType type = ZnAchievementType::Standart;
  std::int64_t lastUpdatedTimestamp = 0;
  std::int32_t currentSteps = 0;
  std::int32_t totalSteps = 0;
  std::string revealedImageUri;
  std::string unlockedImageUri;

  engine::DateTime LastReportedDate() const;
  std::string ToString() const;

  REFLECT(ZnNativeAchievement, FIELD(id), FIELD(name), FIELD(description), FIELD(xpValue), FIELD(state),
          FIELD(type), FIELD(lastUpdatedTimestamp), FIELD(currentSteps), FIELD(totalSteps),
          FIELD(revealedImageUri), FIELD(unlockedImageUri))
};

// The plug-in's text read as one record or as a list of them. None for empty text, text that does not
// parse, or a value of another shape (an array where an object belongs); never throws, so a callback
// can hand the plug-in's text straight in.
class ZnNativeJson {
 public:
  ZnNativeJson() = delete;

  template <class T>
  static std::optional<T> One(std::string_view json);
  template <class T>
  static std::optional<std::vector<T>> List(std::string_view json);
};

// The timestamp as a date: 1970-01-01 00:00 UTC plus `millis`; the epoch (logged) when that leaves the
// calendar, which only a broken record does.
engine::DateTime UnixMillisToDate(std::int64_t millis);

}  // namespace tapfit
