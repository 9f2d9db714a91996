/*
 * Checks DateTime as a tick count with a kind: calendar fields, arithmetic, the current time, zone
 * conversion and the packed 64-bit form. Expected values are mostly built with the helpers Utc and
 * Local, and large tick literals pin the exact numbers. Tests whose results depend on the zone
 * create a ScopedTimeZone before any conversion, and the one that reads the current time also
 * replaces the clock. Since comparison ignores the kind, tests check Kind() on its own where it
 * matters.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/reflect/Variant.h"
#include "support/FixedClock.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;
using tapfit_test::FixedClock;
using tapfit_test::ScopedTimeZone;

// In this notation the number is what must be added to local time to reach UTC, so CET-1 is one
// hour ahead of it. Week 5 means the last one: summer time runs from the last Sunday in March to
// the last Sunday in October. The change back is at 03:00; a date without a time means 02:00.
constexpr const char* kBerlinRule = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours behind UTC, with summer time from the second Sunday in March to the first Sunday in
// November.
constexpr const char* kNewYorkRule = "EST5EDT,M3.2.0,M11.1.0";

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

TEST(DateTimeCalendar, DatesHaveTheirWeekdayAndDayOfYear) {
  struct Case {
    int year, month, day;
    DayOfWeek weekday;
    int dayOfYear;
  };
  // Day 60 is 29 February in the leap years 2000 and 2024 but 1 March in 2100, which has no leap
  // day: 31 + 28 + 1.
  const Case cases[] = {
      {1, 1, 1, DayOfWeek::Monday, 1},         {1970, 1, 1, DayOfWeek::Thursday, 1},
      {2000, 2, 29, DayOfWeek::Tuesday, 60},   {2024, 2, 29, DayOfWeek::Thursday, 60},
      {2024, 12, 31, DayOfWeek::Tuesday, 366}, {2026, 12, 23, DayOfWeek::Wednesday, 357},
      {2100, 3, 1, DayOfWeek::Monday, 60},     {9999, 12, 31, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    const DateTime date(c.year, c.month, c.day);
    EXPECT_EQ(date.GetDayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
  }
}

// 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 divides by 400 and is
// a leap year.
TEST(DateTimeCalendar, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
  EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

// Every day of four centuries, and both ends of the range, survive ticks -> fields -> ticks.
TEST(DateTimeCalendar, EveryDayRoundTripsThroughItsFields) {
  // Dividing by the ticks of a day gives the number of days since 1 January of year 1. Both dates
  // are midnights, so nothing is lost. They lie a few days outside 1800 to 2200, which puts the
  // turn of the year at either end inside the loop.
  const std::int64_t first = DateTime(1799, 12, 25).Ticks() / TimeSpan::TicksPerDay;
  const std::int64_t last = DateTime(2201, 1, 5).Ticks() / TimeSpan::TicksPerDay;
  // One less than the first day of the month seen, so that the first pass meets the "previous plus
  // one" test.
  int previousDay = DateTime(first * TimeSpan::TicksPerDay).Day() - 1;
  for (std::int64_t day = first; day <= last; ++day) {
    const DateTime date(day * TimeSpan::TicksPerDay);
    ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day()).Ticks(), date.Ticks()) << day;
    // The round trip alone would accept fields that are wrong in a matching way, so the day must
    // also go up by one or restart at 1.
    ASSERT_TRUE(date.Day() == previousDay + 1 || date.Day() == 1) << day;
    previousDay = date.Day();
  }
  const DateTime max = DateTime::MaxValue();
  EXPECT_EQ(max.Year(), 9999);
  EXPECT_EQ(max.Month(), 12);
  EXPECT_EQ(max.Day(), 31);
  EXPECT_EQ(max.Hour(), 23);
  EXPECT_EQ(max.Minute(), 59);
  EXPECT_EQ(max.Second(), 59);
  EXPECT_EQ(max.Millisecond(), 999);
  // A second has 10,000,000 ticks, so this is the last tick before the year 10000.
  EXPECT_EQ(max.Ticks() % TimeSpan::TicksPerSecond, 9'999'999);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Utc(2026, 12, 23, 10, 20, 30).Ticks(), 639'336'180'300'000'000);
}

TEST(DateTimeCalendar, OutOfRangeComponentsThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 0, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  // Hour 24 and second 60 are refused, so neither an end of day written as 24:00 nor a leap second
  // can be stored.
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 60), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // MaxTicks itself is valid; the range includes both ends.
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
  // The tick count is fine here and the kind is not, which is why the exception type differs.
  EXPECT_THROW(DateTime(0, static_cast<DateTimeKind>(7)), std::invalid_argument);
}

TEST(DateTimeArithmetic, AddsExactlyAndKeepsTheKind) {
  const DateTime start = Utc(2024, 1, 31, 12, 0, 0);
  // Noon on 31 January plus 36 hours is midnight at the start of 2 February.
  EXPECT_EQ(start.AddDays(1.5), Utc(2024, 2, 2, 0, 0, 0));
  EXPECT_EQ(start.AddHours(-12).Hour(), 0);
  // A ten-millionth of a second is exactly one tick, so the fraction must not be rounded to
  // milliseconds on the way.
  EXPECT_EQ(start.AddSeconds(1e-7).Ticks() - start.Ticks(), 1);
  EXPECT_EQ(start.AddMilliseconds(-0.5).Ticks() - start.Ticks(), -5000);
  EXPECT_EQ(start.AddMinutes(90), Utc(2024, 1, 31, 13, 30, 0));
  // A day missing in the target month becomes that month's last day: 31 January goes to 29
  // February, and two months back to 30 November.
  EXPECT_EQ(start.AddMonths(1), Utc(2024, 2, 29, 12, 0, 0));
  EXPECT_EQ(start.AddMonths(-2), Utc(2023, 11, 30, 12, 0, 0));
  EXPECT_EQ(Utc(2024, 2, 29).AddYears(1), Utc(2025, 2, 28));
  EXPECT_EQ(start.Add(TimeSpan(1, 0, 0)).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(start.Date(), Utc(2024, 1, 31));
  EXPECT_EQ(start.TimeOfDay(), TimeSpan(12, 0, 0));
  // 2024 has a 29 February, hence two days and not one.
  EXPECT_EQ(Utc(2024, 3, 1) - Utc(2024, 2, 28), TimeSpan(2, 0, 0, 0));
}

TEST(DateTimeArithmetic, LeavingTheRangeThrows) {
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
  // Neither NaN nor the 1e300 below fits a 64-bit tick count, and casting such a double to an
  // integer is undefined in C++, so they have to be caught before any cast.
  EXPECT_THROW(DateTime::MinValue().AddDays(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), std::out_of_range);
}

// The same 1000 ticks count as equal under two kinds, even where they name different moments.
TEST(DateTimeArithmetic, ComparisonsLookAtTicksOnly) {
  const DateTime utc(1000, DateTimeKind::Utc);
  const DateTime local(1000, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(DateTime(999), local);
  EXPECT_GT(DateTime::MaxValue(), utc);
}

TEST(DateTimeClock, NowReadsTheReplaceableSource) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  // Half past eleven at night in UTC is already 00:30 the next day in Berlin, so Today shows
  // whether the date is taken after the conversion to local time.
  FixedClock clock(Utc(2026, 12, 23, 23, 30, 0));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2026, 12, 23, 23, 30, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), Local(2026, 12, 24, 0, 30, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), Local(2026, 12, 24));
  clock.Set(Utc(2026, 7, 1, 12, 0, 0));
  EXPECT_EQ(DateTime::Now(), Local(2026, 7, 1, 14, 0, 0));
}

// Berlin: summer time begins 2026-03-29 at 02:00 (to 03:00) and ends 2026-10-25 at 03:00 (to 02:00).
TEST(DateTimeZones, ConversionsFollowDaylightSaving) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  struct Case {
    DateTime utc;
    DateTime local;
  };
  // The March pair is one second apart in UTC but jumps from 01:59:59 to 03:00:00 on the local
  // clock.
  const Case cases[] = {
      {Utc(2026, 1, 15, 12, 0, 0), Local(2026, 1, 15, 13, 0, 0)},
      {Utc(2026, 7, 15, 12, 0, 0), Local(2026, 7, 15, 14, 0, 0)},
      {Utc(2026, 3, 29, 0, 59, 59), Local(2026, 3, 29, 1, 59, 59)},
      {Utc(2026, 3, 29, 1, 0, 0), Local(2026, 3, 29, 3, 0, 0)},
      {Utc(2026, 10, 25, 0, 30, 0), Local(2026, 10, 25, 2, 30, 0)},  // first 02:30, summer time
      {Utc(2026, 10, 25, 1, 30, 0), Local(2026, 10, 25, 2, 30, 0)},  // second 02:30, winter time
      {Utc(2026, 10, 25, 2, 0, 0), Local(2026, 10, 25, 3, 0, 0)},
  };
  for (const Case& c : cases) {
    // Two of the cases give the same local 02:30 with equal ticks, yet each must convert back to
    // its own UTC time. The local value therefore has to carry a mark, beyond ticks and Kind(),
    // that tells the two apart.
    const DateTime local = c.utc.ToLocalTime();
    EXPECT_EQ(local, c.local) << c.utc.Ticks();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The round trip keeps the moment, the repeated hour included.
    EXPECT_EQ(local.ToUniversalTime(), c.utc) << c.utc.Ticks();
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  }
}

TEST(DateTimeZones, WallTimesWithoutAMomentOfTheirOwn) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  // A repeated wall time built from fields is the second (winter time) occurrence.
  EXPECT_EQ(Local(2026, 10, 25, 2, 30, 0).ToUniversalTime(), Utc(2026, 10, 25, 1, 30, 0));
  // A skipped wall time converts with the standard offset.
  EXPECT_EQ(Local(2026, 3, 29, 2, 30, 0).ToUniversalTime(), Utc(2026, 3, 29, 1, 30, 0));
  // Unspecified counts as local one way and as UTC the other.
  EXPECT_EQ(DateTime(2026, 1, 15, 13, 0, 0).ToUniversalTime(), Utc(2026, 1, 15, 12, 0, 0));
  // Taken as UTC, 12:00 becomes 13:00 in Berlin's winter; the line above takes the same kind as
  // local time and goes the other way.
  EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0).ToLocalTime(), Local(2026, 1, 15, 13, 0, 0));
  // The ends of the range clamp.
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
  // Taken as local time, the first midnight would lie an hour before tick 0 in UTC, so the result
  // stays at 0.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
}

TEST(DateTimeBinary, PackedLayoutPerKind) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  const std::int64_t ticks = 639'336'180'300'000'000;  // 2026-12-23 10:20:30
  EXPECT_EQ(DateTime(ticks).ToBinary(), ticks);
  // UTC kind sets bit 62, which adds 4,611,686,018,427,387,904 to the ticks; unspecified kind adds
  // nothing.
  EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(), 5'251'022'198'727'387'904);
  // Local 2026-07-01 12:00 in Berlin is 10:00 UTC, stored as those ticks with bit 63 set.
  const std::int64_t packed = Local(2026, 7, 1, 12, 0, 0).ToBinary();
  EXPECT_EQ(packed, -8'584'187'068'854'775'808);
  EXPECT_LT(packed, 0);
  // The mask drops the two flag bits and leaves the 62 bits that hold the ticks.
  EXPECT_EQ(static_cast<std::uint64_t>(packed) & 0x3FFF'FFFF'FFFF'FFFFull,
            static_cast<std::uint64_t>(Utc(2026, 7, 1, 10, 0, 0).Ticks()));

  for (const DateTime& value :
       {DateTime(ticks), DateTime(ticks, DateTimeKind::Utc), Local(2026, 7, 1, 12, 0, 0)}) {
    const DateTime back = DateTime::FromBinary(value.ToBinary());
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.Kind(), value.Kind());
  }
}

TEST(DateTimeBinary, ALocalMomentSurvivesAChangeOfZone) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  const DateTime berlinNoon = Local(2026, 7, 1, 12, 0, 0);
  // Must be packed before the switch below, while Berlin's offset still applies. The stored moment
  // is 10:00 UTC, which New York in July reads as 06:00.
  const std::int64_t packed = berlinNoon.ToBinary();
  zone.Switch("America/New_York", kNewYorkRule);
  const DateTime read = DateTime::FromBinary(packed);
  EXPECT_EQ(read, Local(2026, 7, 1, 6, 0, 0));
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  EXPECT_EQ(read.ToUniversalTime(), Utc(2026, 7, 1, 10, 0, 0));
}

TEST(DateTimeBinary, RepeatedHourAndRangeEnds) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  // Both 02:30s of the autumn night are distinct moments in the packed form.
  const DateTime summer = Utc(2026, 10, 25, 0, 30, 0).ToLocalTime();
  const DateTime winter = Utc(2026, 10, 25, 1, 30, 0).ToLocalTime();
  // The wall times are equal, but the stored UTC ticks are an hour apart.
  EXPECT_NE(summer.ToBinary(), winter.ToBinary());
  EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ToUniversalTime(), Utc(2026, 10, 25, 0, 30, 0));
  EXPECT_EQ(DateTime::FromBinary(winter.ToBinary()).ToUniversalTime(), Utc(2026, 10, 25, 1, 30, 0));
  // Local midnight of year 1 lies before tick 0 in UTC; the packed form still brings it back.
  const DateTime first = DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local);
  // One hour is 36,000,000,000 ticks, so the UTC count here would be that far below zero.
  EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
}

TEST(DateTimeBinary, OutOfRangePackedValuesThrow) {
  ScopedTimeZone zone("Europe/Berlin", kBerlinRule);
  // The two top bits mark the kind and are combined below with tick counts that are too large.
  constexpr std::uint64_t utcFlag = 0x4000'0000'0000'0000ull;
  constexpr std::uint64_t localFlag = 0x8000'0000'0000'0000ull;
  EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::out_of_range);
  EXPECT_THROW(DateTime::FromBinary(static_cast<std::int64_t>(utcFlag | (DateTime::MaxTicks + 1))),
               std::out_of_range);
  // The UTC moment is in range, its Berlin wall time is not.
  EXPECT_THROW(DateTime::FromBinary(static_cast<std::int64_t>(localFlag | DateTime::MaxTicks)),
               std::out_of_range);
  // Without its flag this is about 3.46e18, while the last valid tick is about 3.16e18: the 62-bit
  // field has room for counts that are no date. The case above differs from ToLocalTime, which
  // clamps at the end of the range where FromBinary throws.
  EXPECT_THROW(DateTime::FromBinary(static_cast<std::int64_t>(localFlag | 0x3000'0000'0000'0000ull)),
               std::out_of_range);
}

TEST(DateTimeReflection, AVariantHoldsADateTime) {
  const engine::Variant value = engine::Variant::From(Utc(2026, 12, 23));
  // TryGet returns a pointer, and the next line reads through it, so a null must end the test
  // here.
  ASSERT_NE(value.TryGet<DateTime>(), nullptr);
  EXPECT_EQ(*value.TryGet<DateTime>(), Utc(2026, 12, 23));
  EXPECT_EQ(value.Type()->kind, engine::TypeKind::Opaque);
}

}  // namespace
