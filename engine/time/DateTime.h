#pragma once
// A date and time of day: 100-nanosecond ticks since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar (up to 9999-12-31 23:59:59.9999999), tagged with what the ticks are relative to (UTC,
// the machine's local time zone, or unspecified).
//
// Local conversions use the C library's view of the time zone (TZ, or the system zone), daylight
// saving included. A local time in the hour that is repeated when the clocks go back is taken as the
// standard-time (second) occurrence, unless it came from a UTC moment through ToLocalTime: then it
// remembers its daylight occurrence, so UTC -> local -> UTC gives back the same moment every time. A
// local time in the skipped hour of a spring-forward has no moment of its own and converts with the
// zone's standard offset.
//
// Now() and UtcNow() are the only wall-clock reads of the engine; SetClockSource replaces them.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class Culture;

enum class DateTimeKind { Unspecified, Utc, Local };
REFLECT_ENUM(DateTimeKind, Unspecified, Utc, Local)

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
REFLECT_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  // The current UTC moment as ticks; what Now() and UtcNow() read.
  using ClockSource = std::function<std::int64_t()>;

  // 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // Throw std::out_of_range for ticks outside MinTicks..MaxTicks, or a date or time component outside
  // its range (month 1..12, day 1..days in that month, hour 0..23, minute and second 0..59,
  // millisecond 0..999, year 1..9999).
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  static DateTime UtcNow();
  static DateTime Now();    // local
  static DateTime Today();  // local, at midnight
  // Replaces the wall clock (tests, replays); an empty source restores the system clock. The source
  // must return ticks within MinTicks..MaxTicks.
  static void SetClockSource(ClockSource source);

  static bool IsLeapYear(int year);             // throws std::out_of_range outside 1..9999
  static int DaysInMonth(int year, int month);  // likewise, and for a month outside 1..12

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DayOfWeek GetDayOfWeek() const;
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // the same day at midnight, same kind
  TimeSpan TimeOfDay() const;

  // The Add family keeps the kind and throws std::out_of_range when the result leaves the range.
  // Fractional units are exact to the tick (truncated toward zero).
  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const;
  TimeSpan Subtract(const DateTime& other) const;
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Calendar steps: the day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(const DateTime& other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  // On ticks alone: a UTC and a local value with equal ticks are equal, whatever moments they mean.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // An unspecified value counts as local for ToUniversalTime and as UTC for ToLocalTime. Results that
  // would leave the range are clamped to MinValue / MaxValue (with the new kind).
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind);

  // The packed 64-bit form: bits 62-63 the kind (00 unspecified, 01 UTC, 10 local), bits 0-61 the
  // ticks. A local value is stored as the ticks of its UTC moment, so the integer is negative, and
  // FromBinary turns it back into local time with the time zone in force at reading: the moment
  // survives a change of zone. FromBinary throws std::out_of_range for a packed value whose ticks lie
  // outside the range (before or after the local conversion).
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t packed);

  // The general form "G" of the current culture.
  std::string ToString() const;
  // A standard format (d D f F g G M o r s t T u U Y) or a custom pattern; throws FormatError for a bad
  // one. See engine/time/DateTimeFormatter.h.
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Culture& culture) const;

  // The general parser of engine/time/DateTimeParser.h, with the current culture or the given one.
  // Parse throws FormatError when the text is not a date-time.
  static DateTime Parse(std::string_view text);
  static DateTime Parse(std::string_view text, const Culture& culture);
  static bool TryParse(std::string_view text, DateTime& result);
  static bool TryParse(std::string_view text, const Culture& culture, DateTime& result);

 private:
  struct Unchecked {};
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, bool ambiguousDaylight, Unchecked)
      : ticks_(ticks), kind_(kind), ambiguousDaylight_(ambiguousDaylight) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  // Local only: this wall time is the daylight (first) occurrence of a repeated hour.
  bool ambiguousDaylight_ = false;
};

REFLECT_OPAQUE(DateTime)

}  // namespace engine
