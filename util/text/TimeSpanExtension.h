#pragma once
// Time spans as clock texts: "01:02:03", "01:02", "62:05". Hours, minutes and seconds are the span's
// components (0..23, 0..59), not its totals; days are whole days.

#include <string>

#include "engine/time/TimeSpan.h"

namespace tapfit {

class TimeSpanExtension {
 public:
  TimeSpanExtension() = delete;

  // "00:00:00" unless the span is positive; days are dropped.
  static std::string ToHHMMSS(const engine::TimeSpan& timeSpan);
  // "00:00" unless the span is positive.
  static std::string ToHHMM(const engine::TimeSpan& timeSpan);
  static std::string ToMMSS(const engine::TimeSpan& timeSpan);
  // Hours x 60 + minutes, then seconds; days dropped and no positivity check.
  static std::string ToTimerString(const engine::TimeSpan& timeSpan);
  // Days x 24 + hours, then minutes and seconds: 1 day 2:03:04 -> "26:03:04".
  static std::string ToShortTimeString(const engine::TimeSpan& timeSpan);
};

}  // namespace tapfit
