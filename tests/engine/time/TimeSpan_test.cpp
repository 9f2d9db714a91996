/*
 * Pins down a time span counted in ticks, ten million to the second: how it splits into
 * components, converts from fractional units, overflows, formats and parses. Formatting and
 * parsing run from tables of cases, and the parsing table also sends each expected value through
 * ToString and back, which holds the two directions to each other. The exception type tells the
 * failures apart, so text that cannot be read and a value too large to hold are checked
 * separately.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/text/Culture.h"

namespace {

using engine::TimeSpan;

TEST(TimeSpan, ComponentsAndTotals) {
  const TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600 + 0.005 / 3600);
  const TimeSpan negative = -span;
  // The sign goes to each component, so the parts of a negative span still add up to its total.
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Milliseconds(), -5);
  EXPECT_EQ(negative.Duration(), span);
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
}

TEST(TimeSpan, FromUnitsIsExactToTheTick) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
  // 0.0001 ms is exactly one tick. The next case comes to -12,345.6 ticks and gives -12,345: the
  // fraction is cut toward zero, not rounded.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.0001).Ticks(), 1);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-1.23456).Ticks(), -12'345);
  EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
  EXPECT_EQ(TimeSpan::FromMinutes(0.5), TimeSpan(0, 0, 30));
  EXPECT_THROW(TimeSpan::FromDays(1e10), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
  EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
  EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
  EXPECT_LT(TimeSpan(-1), TimeSpan::Zero());
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
  // The lowest value has no positive counterpart, so negating it has to throw rather than wrap.
  EXPECT_THROW(TimeSpan::MinValue().Negate(), std::overflow_error);
}

TEST(TimeSpan, StandardForms) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* expected;
  };
  const TimeSpan mixed = TimeSpan(1, 2, 3, 4) + TimeSpan(5'000'000);  // 1.02:03:04.5
  // Custom patterns leave out the sign: minus 5 min 6 s gives 05:06, while "c" keeps the minus. F
  // drops trailing zeros, so half a second under FF is just 5.
  const Case cases[] = {
      {TimeSpan::Zero(), "c", "00:00:00"},
      {TimeSpan::FromSeconds(1.5), "c", "00:00:01.5000000"},
      {mixed, "c", "1.02:03:04.5000000"},
      {-TimeSpan(1, 2, 3, 4), "c", "-1.02:03:04"},
      {mixed, "g", "1:2:03:04.5"},
      {TimeSpan(0, 5, 6), "g", "0:05:06"},
      {mixed, "G", "1:02:03:04.5000000"},
      {TimeSpan(0, 5, 6), "G", "0:00:05:06.0000000"},
      {mixed, "hh\\:mm\\:ss\\.fff", "02:03:04.500"},
      {mixed, "d'd 'h'h'", "1d 2h"},
      {mixed, "\"day \"d", "day 1"},
      {-TimeSpan(0, 5, 6), "mm':'ss", "05:06"},
      {TimeSpan(0, 0, 7), "%s", "7"},
      {mixed, "ss\\.FF", "04.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.span.ToString(c.format, engine::Culture::Invariant()), c.expected) << c.format;
  EXPECT_EQ(mixed.ToString(), "1.02:03:04.5000000");
  EXPECT_EQ(mixed.ToString("g", *engine::Culture::Find("de-DE")), "1:2:03:04,5");
  // Literals must be quoted or escaped, which is why a bare colon in hh:mm is refused here.
  for (const char* bad : {"x", "hh:mm", "hhh", "ffffffff", "'open", "\\", "%", "%%"})
    EXPECT_THROW(mixed.ToString(bad, engine::Culture::Invariant()), engine::FormatError) << bad;
}

TEST(TimeSpan, ParsesTheConstantForm) {
  struct Case {
    const char* text;
    TimeSpan expected;
  };
  const Case cases[] = {
      {"00:00:00", TimeSpan::Zero()},
      {"1.02:03:04.5000000", TimeSpan(1, 2, 3, 4) + TimeSpan(5'000'000)},
      {" -1.02:03:04 ", -TimeSpan(1, 2, 3, 4)},
      {"5", TimeSpan(5, 0, 0, 0)},
      {"10:20", TimeSpan(10, 20, 0)},
      {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
      {"00:00:00.1", TimeSpan(1'000'000)},
  };
  for (const Case& c : cases) {
    TimeSpan parsed;
    EXPECT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.expected) << c.text;
    EXPECT_EQ(TimeSpan::Parse(c.expected.ToString()), c.expected);
  }
  for (const char* bad : {"", "abc", "24:00", "1:60", "1.2", "1:02:03.", "1:02:03x", "1.2:03:04:05"}) {
    // Seven ticks to begin with, so the Zero check shows that failure resets the output.
    TimeSpan parsed(7);
    EXPECT_FALSE(TimeSpan::TryParse(bad, parsed)) << bad;
    EXPECT_EQ(parsed, TimeSpan::Zero());
    EXPECT_THROW(TimeSpan::Parse(bad), engine::FormatError) << bad;
  }
  // A lone number is read as days. The text is well formed, but that many days do not fit in the
  // tick count, so the error is overflow and not format.
  EXPECT_THROW(TimeSpan::Parse("99999999"), std::overflow_error);
}

}  // namespace
