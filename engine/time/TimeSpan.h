#pragma once
// A signed length of time in 100-nanosecond ticks: what subtracting two date-times gives, and what
// timers and durations are measured in.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace engine {

class Culture;

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Components may lie outside their usual range (90 minutes is an hour and a half); throws
  // std::out_of_range when the total does not fit in the tick range.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Exact to the tick: the product is truncated toward zero, not rounded to milliseconds. Throws
  // std::invalid_argument for NaN and std::overflow_error when the span does not fit.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components: whole days, then the hours (0..23), minutes, seconds and milliseconds left over; all
  // carry the sign of the span.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  // Totals, with fractions.
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Throw std::overflow_error when the result does not fit.
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  // The absolute length.
  TimeSpan Duration() const;

  TimeSpan operator+(TimeSpan other) const { return Add(other); }
  TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // "c", "g" ([-][d:]h:mm:ss[.FFFFFFF]), "G" ([-]d:hh:mm:ss.fffffff) or a custom pattern (d, hh, mm,
  // ss, f..fffffff, F..FFFFFFF, quoted literals, '\' escapes). Unlike a date-time, a custom pattern
  // keeps a literal point before F digits that print nothing. Throws FormatError for a bad format.
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Culture& culture) const;

  // [ws][-]d | [-][d.]h:mm[:ss[.fffffff]][ws], or the same with ':' between days and hours. Throws
  // FormatError for text that does not match and std::overflow_error for a span that does not fit.
  static TimeSpan Parse(std::string_view text);
  static bool TryParse(std::string_view text, TimeSpan& result);

 private:
  std::int64_t ticks_ = 0;
};

REFLECT_OPAQUE(TimeSpan)

}  // namespace engine
