/*
 * Formats fixed date-times and time spans and compares the text with tables of expected results.
 * The tables cover one-letter standard formats in several cultures, custom patterns, optional
 * fractions, zone offsets and patterns that must be refused. Table rows go through a shared loop
 * that adds the format to the failure message, so a new case usually needs just a new row. Values
 * of local kind depend on the time zone, and the test that uses them sets its own zone first.
 */
#include "engine/time/DateTimeFormatter.h"

#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::Culture;
using engine::DateTime;
using engine::DateTimeFormatter;
using engine::DateTimeKind;

// The result of Find is dereferenced at once, so the name has to be one that Find knows; the empty
// name counts as known.
const Culture& C(const char* name) {
  return *Culture::Find(name);
}

// Wednesday 2026-12-23 09:05:07.0123456, and an afternoon in July.
const DateTime kMorning = DateTime(2026, 12, 23, 9, 5, 7, 12) + engine::TimeSpan(3456);
// One-digit day and month plus an hour after noon show where a culture pads with zeros and where
// it uses a 12-hour clock.
const DateTime kAfternoon = DateTime(2026, 7, 4, 15, 30, 0);

TEST(DateTimeFormatter, StandardFormatsPerCulture) {
  struct Case {
    DateTime value;
    const char* format;
    const char* culture;
    const char* expected;
  };
  // An empty format gives the same text as G. For this value of unspecified kind, u and r add Z
  // and GMT without moving the hour, while o shows a Z just for the copy marked as UTC. The
  // fraction 0123456 is 12 ms, or 120,000 ticks, plus 3456 ticks.
  const Case cases[] = {
      {kMorning, "G", "", "12/23/2026 09:05:07"},
      {kMorning, "", "", "12/23/2026 09:05:07"},
      {kMorning, "d", "", "12/23/2026"},
      {kMorning, "D", "", "Wednesday, 23 December 2026"},
      {kMorning, "t", "", "09:05"},
      {kMorning, "T", "", "09:05:07"},
      {kMorning, "f", "", "Wednesday, 23 December 2026 09:05"},
      {kMorning, "g", "", "12/23/2026 09:05"},
      {kMorning, "M", "", "December 23"},
      {kMorning, "Y", "", "2026 December"},
      {kMorning, "s", "", "2026-12-23T09:05:07"},
      {kMorning, "u", "", "2026-12-23 09:05:07Z"},
      {kMorning, "o", "", "2026-12-23T09:05:07.0123456"},
      {DateTime::SpecifyKind(kMorning, DateTimeKind::Utc), "o", "", "2026-12-23T09:05:07.0123456Z"},
      {kMorning, "r", "", "Wed, 23 Dec 2026 09:05:07 GMT"},
      {kAfternoon, "G", "en-US", "7/4/2026 3:30:00 PM"},
      {kAfternoon, "t", "en-US", "3:30 PM"},
      {kAfternoon, "D", "en-US", "Saturday, July 4, 2026"},
      {kAfternoon, "G", "en-GB", "04/07/2026 15:30:00"},
      {kAfternoon, "G", "de-DE", "04.07.2026 15:30:00"},
      {kAfternoon, "D", "de-DE", "Samstag, 4. Juli 2026"},
      {kAfternoon, "G", "fr-FR", "04/07/2026 15:30:00"},
      {kAfternoon, "D", "ru-RU",
       "\u0441\u0443\u0431\u0431\u043e\u0442\u0430, 4 \u0438\u044e\u043b\u044f 2026 \u0433."},
      {kAfternoon, "G", "ja-JP", "2026/07/04 15:30:00"},
      {kAfternoon, "G", "zh-CN", "2026/7/4 15:30:00"},
      {kAfternoon, "G", "tr-TR", "4.07.2026 15:30:00"},
      {kAfternoon, "s", "de-DE", "2026-07-04T15:30:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTimeFormatter::ToString(c.value, c.format, C(c.culture)), c.expected)
        << c.format << " " << c.culture;
}

TEST(DateTimeFormatter, CustomPatterns) {
  struct Case {
    DateTime value;
    const char* format;
    const char* expected;
  };
  // SpecifyKind changes the label and not the hour: 09:05:07 stays, but Z, zzz and K now have an
  // offset to print.
  const DateTime utc = DateTime::SpecifyKind(kMorning, DateTimeKind::Utc);
  // A pattern of one letter is looked up as a standard format, so y gives "2026 December"; the
  // leading % in %y forces the custom meaning and gives 26. Inside a longer pattern the letter
  // count sets the minimum width, so year 5 prints as 0005, 05 or 5.
  const Case cases[] = {
      {utc, "yyyy-MM-ddTHH:mm:ssZ", "2026-12-23T09:05:07Z"},
      {kMorning, "d/M/yy H:m:s", "23/12/26 9:5:7"},
      {kMorning, "dd MMM yyyy", "23 Dec 2026"},
      {kMorning, "dddd ddd", "Wednesday Wed"},
      {kMorning, "hh:mm tt", "09:05 AM"},
      {kAfternoon, "h:mm t", "3:30 P"},
      {DateTime(2026, 1, 1, 0, 0, 0), "h tt", "12 AM"},
      {DateTime(2026, 1, 1, 12, 0, 0), "h tt", "12 PM"},
      {kMorning, "fff", "012"},
      {kMorning, "fffffff", "0123456"},
      {kMorning, "ss.FFFFFFF", "07.0123456"},
      {kAfternoon, "ss.FFF", "00"},
      {kMorning, "'Day' d", "Day 23"},
      {kMorning, "\"at\" HH\\h", "at 09h"},
      {kMorning, "'o\\'clock' H", "o'clock 9"},
      {kMorning, "%d", "23"},
      {kMorning, "%y", "26"},
      {kMorning, "y", "2026 December"},
      {DateTime(5, 1, 1), "yyyy yy y", "0005 05 5"},
      {kMorning, "yyyyy", "02026"},
      {kMorning, "g", "12/23/2026 09:05"},  // one letter is a standard format
      {kMorning, "gg", "A.D."},
      {utc, "zzz K", "+00:00 Z"},
      {kMorning, "%K", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTimeFormatter::ToString(c.value, c.format, Culture::Invariant()), c.expected) << c.format;
  // The slash stands for the culture's date separator, which is a point in German.
  EXPECT_EQ(DateTimeFormatter::ToString(kMorning, "dd/MM HH:mm", C("de-DE")), "23.12 09:05");
}

// An F run that prints nothing takes the point before it away in a date-time ("ss.FFF" of a whole
// second); a time span keeps every literal it was given.
TEST(DateTimeFormatter, EmptyFractionsDropThePointOfDateTimesOnly) {
  struct Case {
    int milliseconds;
    const char* format;
    const char* dateTime;
    const char* timeSpan;
  };
  // Fraction digits are cut, not rounded: 91 ms is 0.091 s, whose first digit is 0, so a single F
  // prints nothing, while rounding would have given 1.
  const Case cases[] = {
      {91, "ss\\.F", "03", "03."},        // escaped point, F prints nothing
      {91, "ss'.'F", "03", "03."},        // quoted point
      {0, "ss\\.FFF's'", "03s", "03.s"},  // text after the run does not save the point
      {91, "ss\\.FF", "03.09", "03.09"},  // F prints a digit
      {500, "ss\\.F", "03.5", "03.5"},    // the digit is not a zero
      {0, "ss\\.f", "03.0", "03.0"},      // f always prints
      {0, "ss':'F", "03:", "03:"},        // only a point goes
  };
  for (const Case& c : cases) {
    const DateTime dateTime(2026, 1, 1, 0, 0, 3, c.milliseconds);
    const engine::TimeSpan span(0, 0, 0, 3, c.milliseconds);
    EXPECT_EQ(DateTimeFormatter::ToString(dateTime, c.format, Culture::Invariant()), c.dateTime) << c.format;
    EXPECT_EQ(DateTimeFormatter::ToString(span, c.format, Culture::Invariant()), c.timeSpan) << c.format;
  }
  // Only a point of this format goes: text already in the buffer is the caller's.
  std::string out = "1.";
  DateTimeFormatter::AppendTo(out, DateTime(2026, 1, 1), "FF", Culture::Invariant());
  EXPECT_EQ(out, "1.");
}

TEST(DateTimeFormatter, LocalOffsetsFollowTheZone) {
  // Pins the zone, since the offsets of local values would otherwise follow the machine. Berlin is
  // one hour ahead of UTC in winter and two in summer.
  tapfit_test::ScopedTimeZone zone("Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime winter = DateTime(2026, 12, 23, 10, 0, 0, DateTimeKind::Local);
  const DateTime summer = DateTime(2026, 7, 1, 10, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(DateTimeFormatter::ToString(winter, "o", Culture::Invariant()),
            "2026-12-23T10:00:00.0000000+01:00");
  EXPECT_EQ(DateTimeFormatter::ToString(summer, "zzz|zz|z", Culture::Invariant()), "+02:00|+02|+2");
  // U converts to UTC before printing, so 10:00 in winter comes out as 09:00.
  EXPECT_EQ(DateTimeFormatter::ToString(winter, "U", Culture::Invariant()),
            "Wednesday, 23 December 2026 09:00:00");
}

TEST(DateTimeFormatter, MalformedPatternsThrow) {
  // K fails because a lone letter must be a standard format, though %K is accepted. Eight f
  // letters ask for one digit more than the seven a tick count can give. The others leave a quote,
  // a backslash or a percent sign without what must follow it.
  for (const char* format : {"Q", "K", "'open", "\"open", "yyyy\\", "'a\\", "ffffffff", "%", "%%"})
    EXPECT_THROW(DateTimeFormatter::ToString(kMorning, format, Culture::Invariant()), engine::FormatError)
        << format;
}

}  // namespace
