/*
 * Does calendar arithmetic, time zone conversion and packing on a single count of 100-nanosecond
 * ticks. Components go in through DateToTicks and TimeToTicks and come back out through ToCivil
 * and plain division, so only ticks, a kind and a daylight mark are stored. Public constructors
 * check their input, while internal results use the Unchecked constructor once their range is
 * established by other means. Zone conversion rests on OffsetAt, which MapLocal probes to find the
 * offsets that fit a wall time. One replaceable clock source serves the whole process, and text is
 * passed on to the formatter and parser.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTimeFormatter.h"
#include "engine/time/DateTimeParser.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
// The packed form: the kind in the top two bits, the ticks below.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
// 2^62: a local value whose UTC moment falls before tick 0 is stored as ticks + this.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Days before each month, with the whole year as the last entry, so days[m] - days[m - 1] is the
// length of the 1-based month m, December included. February of a leap year: 60 - 31 = 29.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Each cycle length includes its leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;

bool LeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const int* DaysToMonth(int year) {
  return LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

[[noreturn]] void BadTicks() {
  throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}
[[noreturn]] void BadDate() {
  throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
}
[[noreturn]] void BadTime() {
  throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
}
[[noreturn]] void BadAdd() {
  throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

void CheckTicks(std::int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) BadTicks();
}

void CheckKind(DateTimeKind kind) {
  if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
    throw std::invalid_argument("Invalid DateTimeKind value.");
}

// Counts the days before the date: 365 for each completed year, plus the leap days among them,
// plus the days gone in this year. For 1970-01-01, y is 1969 and n = 718685 + 492 - 19 + 4 =
// 719162, which times the ticks per day gives UnixEpochTicks.
std::int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) BadDate();
  const int* days = DaysToMonth(year);
  if (day < 1 || day > days[month] - days[month - 1]) BadDate();
  const std::int64_t y = year - 1;
  const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * kTicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) BadTime();
  return (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

struct CivilDate {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// The inverse of DateToTicks for non-negative ticks: peels off whole 400-, 100-, 4- and 1-year
// cycles, then walks the month table. The two caps are needed because the longer cycles end in an
// extra day. Day 1460, December 31 of year 4, gives 1460 / 365 = 4 and would otherwise fall into
// year 5.
CivilDate ToCivil(std::int64_t ticks) {
  int n = static_cast<int>(ticks / kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  CivilDate date{};
  date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  date.dayOfYear = n + 1;
  const int* days = DaysToMonth(date.year);
  int month = 1;
  while (n >= days[month])
    ++month;
  date.month = month;
  date.day = n - days[month - 1] + 1;
  return date;
}

// Rounds toward negative infinity, where plain division rounds toward zero. One tick before 1970
// must belong to second -1, not to second 0, or the offset could be looked up on the wrong side of
// a transition.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// --- The local time zone, as the C library sees it.

// Seconds east of UTC in force at a UTC moment.
std::int64_t OffsetAt(std::int64_t utcTicks) {
  const std::time_t seconds =
      static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, kTicksPerSecond));
  // POSIX does not require localtime_r to pick up a changed TZ, so both conversions call tzset
  // before they get here.
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return local.tm_gmtoff;
}

// The offsets under which `localTicks` is a wall time of the zone, smallest first: none in a skipped
// hour, two in a repeated one. `nearby` receives the smallest offset in force around that time.
struct LocalMapping {
  std::int64_t valid[3];
  int count = 0;
  std::int64_t smallestNearby = 0;
};

// Tries each distinct nearby offset and keeps those that are consistent with themselves. Sorting
// puts equal candidates side by side for the duplicate test and leaves `valid` in ascending order,
// which callers rely on to tell standard from daylight.
LocalMapping MapLocal(std::int64_t localTicks) {
  // Transitions are further apart than a day, so the offsets in force a day either side (and at the
  // wall time read as UTC) include every candidate.
  std::int64_t candidates[3] = {OffsetAt(localTicks - kTicksPerDay), OffsetAt(localTicks),
                                OffsetAt(localTicks + kTicksPerDay)};
  std::sort(std::begin(candidates), std::end(candidates));
  LocalMapping mapping;
  mapping.smallestNearby = candidates[0];
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && candidates[i] == candidates[i - 1]) continue;
    // An offset fits only if the UTC moment it implies really has that offset. When clocks jump
    // from 02:00 at +1h to 03:00 at +2h, neither fits 02:30: +1h leads to 01:30 UTC, where +2h is
    // in force, and +2h leads to 00:30 UTC, where +1h is.
    if (OffsetAt(localTicks - candidates[i] * kTicksPerSecond) == candidates[i])
      mapping.valid[mapping.count++] = candidates[i];
  }
  return mapping;
}

// The UTC ticks of a local wall time, unclamped. A repeated wall time is its standard (later)
// occurrence unless `daylight`; a skipped one uses the standard offset around it.
std::int64_t LocalToUtc(std::int64_t localTicks, bool daylight) {
  ::tzset();
  const LocalMapping mapping = MapLocal(localTicks);
  // Stays in use when no offset fits. The skipped 02:30 between +1h and +2h becomes 01:30 UTC,
  // which reads back as 03:30 local.
  std::int64_t offset = mapping.smallestNearby;
  if (mapping.count == 1) {
    offset = mapping.valid[0];
  } else if (mapping.count > 1) {
    offset = daylight ? mapping.valid[mapping.count - 1] : mapping.valid[0];
  }
  return localTicks - offset * kTicksPerSecond;
}

struct LocalTime {
  std::int64_t ticks;
  bool ambiguousDaylight;
};

// Unclamped local ticks of a UTC moment.
LocalTime UtcToLocal(std::int64_t utcTicks) {
  ::tzset();
  const std::int64_t offset = OffsetAt(utcTicks);
  const std::int64_t local = utcTicks + offset * kTicksPerSecond;
  const LocalMapping mapping = MapLocal(local);
  // The mark is set only when the wall time occurs twice and this is the larger offset. When
  // clocks go back from +2h to +1h, 00:30 UTC and 01:30 UTC both read 02:30; the first gets the
  // mark and the second does not.
  const bool daylight = mapping.count > 1 && offset == mapping.valid[mapping.count - 1];
  return {local, daylight};
}

std::int64_t Clamp(std::int64_t ticks) {
  return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

// --- The clock.

DateTime::ClockSource& ClockSourceSlot() {
  static DateTime::ClockSource source;
  return source;
}

// The system clock counts from the Unix epoch; its nanoseconds are divided by 100 to give ticks.
std::int64_t SystemUtcTicks() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime::UnixEpochTicks + sinceEpoch / 100;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  CheckTicks(ticks);
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
  CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Millisecond must be between 0 and 999.");
  // At most 999 ms is added to a whole second, so the sum cannot pass MaxTicks and needs no second
  // check.
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
  CheckKind(kind);
}

DateTime DateTime::UtcNow() {
  const ClockSource& source = ClockSourceSlot();
  const std::int64_t ticks = source ? source() : SystemUtcTicks();
  // Keeps an out-of-range reading from making the constructor throw.
  return DateTime(Clamp(ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
  return Now().Date();
}

void DateTime::SetClockSource(ClockSource source) {
  ClockSourceSlot() = std::move(source);
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  const int* days = DaysToMonth(year);
  return days[month] - days[month - 1];
}

int DateTime::Year() const {
  return ToCivil(ticks_).year;
}
int DateTime::Month() const {
  return ToCivil(ticks_).month;
}
int DateTime::Day() const {
  return ToCivil(ticks_).day;
}
int DateTime::DayOfYear() const {
  return ToCivil(ticks_).dayOfYear;
}
// Ticks are never negative, so plain division and remainder are enough here and in the getters
// below: whole hours since tick 0 first, then the hour within the day.
int DateTime::Hour() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
  return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// 0001-01-01 was a Monday.
DayOfWeek DateTime::GetDayOfWeek() const {
  // Day 0 has to map to 1 because the enum starts at Sunday. 1970-01-01 is day 719162, and 719163
  // % 7 = 4, a Thursday.
  return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, false, Unchecked{});
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan(ticks_ % kTicksPerDay);
}

// The range test also covers 64-bit overflow, which is checked first. The result carries no
// daylight mark, so in a repeated hour it counts as the standard occurrence.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < MinTicks || sum > MaxTicks) BadAdd();
  return DateTime(sum, kind_, false, Unchecked{});
}

DateTime DateTime::Add(TimeSpan span) const {
  return AddTicks(span.Ticks());
}

DateTime DateTime::Subtract(TimeSpan span) const {
  // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
  if (span.Ticks() == std::numeric_limits<std::int64_t>::min()) BadAdd();
  return AddTicks(-span.Ticks());
}

TimeSpan DateTime::Subtract(const DateTime& other) const {
  // Compares ticks alone, without converting between kinds. Both operands lie in
  // MinTicks..MaxTicks, so the difference cannot overflow.
  return TimeSpan(ticks_ - other.ticks_);
}

namespace {

// Whole units exactly, the fraction truncated to ticks.
std::int64_t UnitsToTicks(double value, std::int64_t ticksPerUnit) {
  // Bounds the value before the cast to an integer, which is undefined for a double that does not
  // fit, and keeps the product within 64 bits. For days the limit is 3652058 + 1.
  const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1;
  if (!(std::abs(value) < limit)) BadAdd();  // NaN too
  // Splitting off the whole units keeps them out of floating-point multiplication, where large
  // tick counts would lose precision. 1.5 seconds gives 10,000,000 + 5,000,000 ticks.
  const double whole = std::trunc(value);
  return static_cast<std::int64_t>(whole) * ticksPerUnit +
         static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
}

}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddTicks(UnitsToTicks(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(UnitsToTicks(seconds, kTicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddTicks(UnitsToTicks(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const {
  return AddTicks(UnitsToTicks(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double days) const {
  return AddTicks(UnitsToTicks(days, kTicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
  const CivilDate date = ToCivil(ticks_);
  const int index = date.month - 1 + months;
  // Rounds down for negative indexes too. March minus 4 months gives index -2, yearStep -13 / 12 =
  // -1 and month -2 + 12 + 1 = 11, November of the year before.
  const int yearStep = index >= 0 ? index / 12 : (index - 11) / 12;
  const int year = date.year + yearStep;
  const int month = index - yearStep * 12 + 1;
  if (year < 1 || year > 9999) BadAdd();
  const int day = std::min(date.day, DaysInMonth(year, month));
  // The time of day is carried over unchanged; only the date part is rebuilt.
  return DateTime(DateToTicks(year, month, day) + ticks_ % kTicksPerDay, kind_, false, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
  // The limit of 10000 years matches the 120000 months AddMonths accepts, so its own argument
  // check cannot fail here.
  return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(LocalToUtc(ticks_, ambiguousDaylight_)), DateTimeKind::Utc, false, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const LocalTime local = UtcToLocal(ticks_);
  // A clamped value is no longer the wall time that was examined, so its daylight mark is dropped.
  if (local.ticks < MinTicks || local.ticks > MaxTicks)
    return DateTime(Clamp(local.ticks), DateTimeKind::Local, false, Unchecked{});
  return DateTime(local.ticks, DateTimeKind::Local, local.ambiguousDaylight, Unchecked{});
}

DateTime DateTime::SpecifyKind(const DateTime& value, DateTimeKind kind) {
  CheckKind(kind);
  // Relabels the same ticks without converting them, and forgets any daylight mark.
  return DateTime(value.ticks_, kind, false, Unchecked{});
}

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcFlag);
    case DateTimeKind::Local: {
      std::int64_t utc = LocalToUtc(ticks_, ambiguousDaylight_);
      // A local time near tick 0 in a zone east of UTC has a negative UTC moment. Adding 2^62
      // leaves the top two bits clear, so the flag can be combined without disturbing the kind.
      if (utc < 0) utc += kTicksCeiling;
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalFlag);
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  const std::uint64_t bits = static_cast<std::uint64_t>(packed);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalFlag) != 0) {
    // Both top-bit patterns (10, and 11 which no writer produces) mean local.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // The last day below 2^62 is the band ToBinary uses for negative moments; MaxTicks lies far
    // beneath it, so the two cannot be confused. A day of slack is allowed at both ends because
    // the UTC moment of a valid local time may lie outside the range by the zone's offset. The
    // local ticks are then checked strictly.
    if (ticks < MinTicks - kTicksPerDay || ticks > MaxTicks + kTicksPerDay) BadTicks();
    const LocalTime local = UtcToLocal(ticks);
    CheckTicks(local.ticks);
    return DateTime(local.ticks, DateTimeKind::Local, local.ambiguousDaylight, Unchecked{});
  }
  CheckTicks(ticks);
  return DateTime(ticks, (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified, false,
                  Unchecked{});
}

std::string DateTime::ToString() const {
  return DateTimeFormatter::ToString(*this, "G", Culture::Current());
}

std::string DateTime::ToString(std::string_view format) const {
  return DateTimeFormatter::ToString(*this, format, Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
  return DateTimeFormatter::ToString(*this, format, culture);
}

DateTime DateTime::Parse(std::string_view text) {
  return Parse(text, Culture::Current());
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture) {
  DateTime result;
  if (!DateTimeParser::TryParse(text, culture, result))
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  return DateTimeParser::TryParse(text, Culture::Current(), result);
}

bool DateTime::TryParse(std::string_view text, const Culture& culture, DateTime& result) {
  return DateTimeParser::TryParse(text, culture, result);
}

}  // namespace engine
