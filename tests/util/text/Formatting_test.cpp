/*
 * Checks the clock texts made from a number of seconds and from a TimeSpan. FormatTime and the
 * timer form let negative parts show, while the plain clock forms read as zero below zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/TimeSpan.h"
#include "support/ScopedCulture.h"
#include "util/text/FormatUtils.h"
#include "util/text/TimeSpanExtension.h"

namespace {

using engine::TimeSpan;
using tapfit::FormatUtils;
using tapfit::TimeSpanExtension;

TEST(FormatUtilsTest, FormatTimeWritesWholeMinutesAndSeconds) {
  struct Case {
    float seconds;
    std::string expected;
  };
  // Fractions are cut, never rounded up, so 59.99 does not become a full minute. Minutes have no
  // hour to carry into: 3725 is 62 * 60 + 5. Below zero the minutes round down and the seconds
  // keep their own sign, so -61 gives minute -2 and second -1.
  const Case cases[] = {
      {0.0f, "00:00"},     {0.99f, "00:00"},    {59.9f, "00:59"},   {59.99f, "00:59"},   {60.0f, "01:00"},
      {75.4f, "01:15"},    {599.9f, "09:59"},   {3599.0f, "59:59"}, {3599.99f, "59:59"}, {3600.0f, "60:00"},
      {3725.0f, "62:05"},  {6000.0f, "100:00"}, {-0.5f, "-01:-01"}, {-30.0f, "-01:-30"}, {-60.0f, "-01:00"},
      {-61.0f, "-02:-01"}, {-0.0f, "00:00"},
  };
  for (const auto& [seconds, expected] : cases)
    EXPECT_EQ(FormatUtils::FormatTime(seconds), expected) << seconds;
}

TEST(FormatUtilsTest, FormatTimeIsTheSameInEveryCulture) {
  // Cultures differ in decimal marks and can differ in signs, so a culture-aware number format
  // could change these texts.
  for (const char* culture : {"de-DE", "fr-FR", "ru-RU", "ja-JP"}) {
    tapfit_test::ScopedCulture scoped(culture);
    EXPECT_EQ(FormatUtils::FormatTime(3725.5f), "62:05") << culture;
    EXPECT_EQ(FormatUtils::FormatTime(-30.0f), "-01:-30") << culture;
  }
}

TEST(TimeSpanExtensionTest, ClockTextsUseComponentsAndDropOrFoldDays) {
  const TimeSpan span(1, 2, 3, 4);  // 1 day 02:03:04
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "02:03:04");
  EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "02:03");
  EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "03:04");
  // The timer form folds hours into minutes but drops the day: 2 * 60 + 3 = 123.
  EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "123:04");
  // Here the day is folded into the hours, 24 + 2 = 26, and the hours are not padded, as the next
  // case shows.
  EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "26:03:04");
  EXPECT_EQ(TimeSpanExtension::ToShortTimeString(TimeSpan(0, 5, 7)), "0:05:07");
  // Components, not totals: 90 minutes are one hour and 30 minutes.
  EXPECT_EQ(TimeSpanExtension::ToMMSS(TimeSpan(0, 90, 5)), "30:05");
  EXPECT_EQ(TimeSpanExtension::ToTimerString(TimeSpan(0, 90, 5)), "90:05");
}

TEST(TimeSpanExtensionTest, ZeroAndNegativeSpansReadAsZeroExceptTheTimerForms) {
  // A single negative tick is the smallest step below zero and already has to read as zero.
  for (const TimeSpan& span : {TimeSpan::Zero(), TimeSpan(0, 0, -5), TimeSpan::FromTicks(-1)}) {
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "00:00:00");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "00:00");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "00:00");
  }
  EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromTicks(TimeSpan::TicksPerMillisecond)), "00:00:00");
  // The timer form does not stop at zero, and each part carries its own sign.
  EXPECT_EQ(TimeSpanExtension::ToTimerString(TimeSpan(0, -1, -5)), "-01:-05");
}

}  // namespace
