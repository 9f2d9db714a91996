/*
 * Parses date-time texts and checks the value, its kind and the refusal of bad input. The results
 * depend on two outside settings: text with a zone is converted to local time, and a time without
 * a date takes today's date from the engine's clock. The fixture therefore fixes both zone and
 * clock before a test body runs. The last test joins parser and formatter by reading back text
 * that the formatter wrote.
 */
#include "engine/time/DateTimeParser.h"

#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "support/FixedClock.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::Culture;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeParser;

// Find must know the name, because its result is dereferenced without a test.
const Culture& C(const char* name) {
  return *Culture::Find(name);
}

class DateTimeParserTest : public ::testing::Test {
 protected:
  // New York is five hours behind UTC, and four from the second Sunday in March to the first
  // Sunday in November.
  tapfit_test::ScopedTimeZone zone_{"America/New_York", "EST5EDT,M3.2.0,M11.1.0"};
  tapfit_test::FixedClock clock_{DateTime(2026, 5, 6, 12, 0, 0, DateTimeKind::Utc)};
};

TEST_F(DateTimeParserTest, IsoTextsWithAndWithoutAZone) {
  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // An offset is taken off first, then the local one applied: 10:20:30+01:00 is 09:20:30 UTC and
  // so 04:20:30 in New York. With -0500 the clock time stays the same, but the kind still becomes
  // Local. Text without a zone keeps its fields and is Unspecified.
  const Case cases[] = {
      // A trailing Z names a moment: the result is its local time (New York, UTC-5 in December).
      {"2026-12-23T10:20:30Z", DateTime(2026, 12, 23, 5, 20, 30), DateTimeKind::Local},
      {"2026-07-01T10:00:00Z", DateTime(2026, 7, 1, 6, 0, 0), DateTimeKind::Local},
      {"2026-12-23T10:20:30+01:00", DateTime(2026, 12, 23, 4, 20, 30), DateTimeKind::Local},
      {"2026-12-23T10:20:30-0500", DateTime(2026, 12, 23, 10, 20, 30), DateTimeKind::Local},
      {"2026-12-23T10:20:30", DateTime(2026, 12, 23, 10, 20, 30), DateTimeKind::Unspecified},
      {"2026-12-23 10:20:30", DateTime(2026, 12, 23, 10, 20, 30), DateTimeKind::Unspecified},
      {"2026-12-23T10:20", DateTime(2026, 12, 23, 10, 20, 0), DateTimeKind::Unspecified},
      {"2026-12-23", DateTime(2026, 12, 23), DateTimeKind::Unspecified},
      {"  2026-1-2  ", DateTime(2026, 1, 2), DateTimeKind::Unspecified},
      {"2026-12-23T10:20:30.1234567", DateTime(2026, 12, 23, 10, 20, 30) + engine::TimeSpan(1'234'567),
       DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    DateTime parsed;
    ASSERT_TRUE(DateTimeParser::TryParse(c.text, Culture::Invariant(), parsed)) << c.text;
    EXPECT_EQ(parsed, c.expected) << c.text;
    // Equality of date-times looks at ticks alone, so a wrong kind would slip past the line above.
    EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
  }
}

TEST_F(DateTimeParserTest, CultureDateOrder) {
  struct Case {
    const char* text;
    const char* culture;
    DateTime expected;
  };
  // The culture decides which number is the day: 7/4/2026 in en-US and 04/07/2026 in en-GB are
  // both 4 July. Two-digit years fall in different centuries, 26 in 2026 and 99 in 1999. At 12:05
  // am the hour is 0.
  const Case cases[] = {
      {"12/23/2026 10:20:30", "", DateTime(2026, 12, 23, 10, 20, 30)},
      {"12/23/2026", "", DateTime(2026, 12, 23)},
      {"7/4/2026 3:30:00 PM", "en-US", DateTime(2026, 7, 4, 15, 30, 0)},
      {"7/4/2026 12:05 am", "en-US", DateTime(2026, 7, 4, 0, 5, 0)},
      {"04/07/2026 15:30:00", "en-GB", DateTime(2026, 7, 4, 15, 30, 0)},
      {"04.07.2026 15:30:00", "de-DE", DateTime(2026, 7, 4, 15, 30, 0)},
      {"4.7.26", "de-DE", DateTime(2026, 7, 4)},
      {"2026/07/04 15:30:00", "ja-JP", DateTime(2026, 7, 4, 15, 30, 0)},
      {"2026/07/04", "de-DE", DateTime(2026, 7, 4)},  // a four-digit first number is the year
      {"4/7/99", "en-GB", DateTime(1999, 7, 4)},
      {"10:20", "", DateTime(2026, 5, 6, 10, 20, 0)},  // today, from the engine's clock (08:00 local)
      {"Wed, 23 Dec 2026 10:20:30 GMT", "", DateTime(2026, 12, 23, 5, 20, 30)},
  };
  for (const Case& c : cases) {
    DateTime parsed;
    ASSERT_TRUE(DateTimeParser::TryParse(c.text, C(c.culture), parsed)) << c.text;
    EXPECT_EQ(parsed, c.expected) << c.text << " " << parsed.ToString("o", Culture::Invariant());
  }
}

TEST_F(DateTimeParserTest, RejectsWhatIsNotADateTime) {
  // Some of these fail on meaning, not on shape: 13/23/2026 has no such month when the month comes
  // first, 13:00 PM mixes two clocks, and 12/23 lacks a year.
  for (const char* text : {"", "garbage", "2026-13-01", "2026-02-30", "2026-12-23T25:00", "2026-12-23T10:61",
                           "2026-12-23T10:20:30Q", "2026-12-23 extra", "13/23/2026", "12/23/2026 1:2:3:4",
                           "7/4/2026 13:00 PM", "2026-12-23T10:20:30+25:00", "12/23"}) {
    // Starts at 5 ticks, so that finding MinValue afterwards proves that a failed TryParse resets
    // its output.
    DateTime parsed(5);
    EXPECT_FALSE(DateTimeParser::TryParse(text, Culture::Invariant(), parsed)) << text;
    EXPECT_EQ(parsed, DateTime::MinValue()) << text;
    EXPECT_THROW(DateTime::Parse(text, Culture::Invariant()), engine::FormatError) << text;
  }
}

// What the JSON date-time converter relies on: the UTC text of a local moment reads back as that moment.
TEST_F(DateTimeParserTest, UtcTextOfALocalMomentReadsBack) {
  const DateTime local = DateTime(2026, 3, 8, 1, 59, 59, DateTimeKind::Local);  // just before the spring jump
  // New York is still at UTC-5 in this second, so 01:59:59 becomes 06:59:59 UTC. Using the summer
  // offset by mistake would give 05:59:59.
  const std::string text = local.ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ", Culture::Invariant());
  EXPECT_EQ(text, "2026-03-08T06:59:59Z");
  const DateTime back = DateTime::Parse(text, Culture::Invariant());
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  // The general form of every culture reads back in that culture.
  for (const char* name : {"", "en-US", "en-GB", "de-DE", "fr-FR", "ru-RU", "es-ES", "it-IT", "pt-BR",
                           "ja-JP", "zh-CN", "tr-TR"}) {
    // The G form prints no fraction, so the value has whole seconds; with milliseconds the
    // comparison below would fail.
    const DateTime value(2026, 7, 4, 15, 30, 45);
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParse(value.ToString("G", C(name)), C(name), parsed)) << name;
    EXPECT_EQ(parsed, value) << name << " " << value.ToString("G", C(name));
  }
}

}  // namespace
