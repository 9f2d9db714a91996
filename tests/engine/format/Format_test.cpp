/*
 * Checks composite format strings: how items are found and escaped, how values look with and
 * without a format string, and which culture is used. The tests compare whole output strings, so
 * padding and separators count too. A fixture fixes the current culture for each test, since
 * numbers and dates would otherwise depend on the machine's locale.
 */
#include "engine/format/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/time/DateTime.h"
#include "engine/time/Guid.h"
#include "engine/time/TimeSpan.h"
#include "support/ScopedCulture.h"

namespace {

using engine::Culture;
using engine::Format;
using engine::FormatValue;
using engine::Variant;

// The current culture is the process locale's; these tests fix it.
class FormatTest : public ::testing::Test {
 protected:
  // In place before a test body starts, so the culture set within a test nests inside it.
  tapfit_test::ScopedCulture culture_{Culture::Invariant()};
};

// The arguments are 3 and "x" in each case, and unused ones are no error. In "{{{0}}}" the outer
// pairs become single braces around the value, giving {3}. A positive width pads on the left and a
// negative one on the right.
TEST_F(FormatTest, ReplacesItemsAndKeepsEscapedBraces) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} of {1}", "3 of x"},     {"{1}{0}{1}", "x3x"},
      {"{{0}} {{{0}}}", "{0} {3}"}, {"[{0,4}|{0,-4}]", "[   3|3   ]"},
      {"{0, 3 }", "  3"},           {"{0:00.#}", "03"},
      {"{0:a}}b}", "a}b"},  // a custom pattern without digit places shows none
      {"no items", "no items"},     {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.format, 3, "x"), c.expected) << c.format;
}

// There is one argument, so index 1 is already out of range, as is the very large index.
TEST_F(FormatTest, MalformedFormatsThrow) {
  for (const char* format :
       {"{", "}", "{0", "{a}", "{-1}", "{1}", "a}b", "{0,}", "{0:x", "{0:{}", "{9999999}"}) {
    EXPECT_THROW(Format(format, 1), engine::FormatError) << format;
  }
}

// Doubles switch to an exponent at 1e15 and floats at 1e7, while both 100000000000000 and 1234567f
// stay plain. On the small side 0.0001 is plain and 0.00001 becomes 1E-05. An empty Variant gives
// no text.
TEST_F(FormatTest, ValuesInTheirGeneralForm) {
  struct Case {
    Variant value;
    const char* expected;
  };
  const Case cases[] = {
      {Variant(), ""},
      {Variant(true), "True"},
      {Variant(std::int32_t{-42}), "-42"},
      {Variant(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Variant(0.1f), "0.1"},
      {Variant(1.5), "1.5"},
      {Variant(-0.25), "-0.25"},
      {Variant(100.0), "100"},
      {Variant(1e14), "100000000000000"},
      {Variant(1e15), "1E+15"},
      {Variant(1e7f), "1E+07"},
      {Variant(1234567.0f), "1234567"},
      {Variant(0.0001), "0.0001"},
      {Variant(0.00001), "1E-05"},
      {Variant(1.25e-7), "1.25E-07"},
      {Variant(std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Variant(-std::numeric_limits<double>::infinity()), "-Infinity"},
      {Variant(u'A'), "A"},
      {Variant(u'\u00e9'), "\u00e9"},
      {Variant("text"), "text"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatValue(c.value), c.expected) << c.expected;
}

TEST_F(FormatTest, AlignmentCountsCharactersNotBytes) {
  // The letter takes two bytes in UTF-8 but counts as one character, so a width of 3 adds two
  // spaces.
  EXPECT_EQ(Format("{0,3}", "\u00e9"), "  \u00e9");
}

TEST_F(FormatTest, FormatStringsApplyByKind) {
  const engine::DateTime moment(2026, 12, 23, 10, 20, 30, engine::DateTimeKind::Utc);
  const engine::Guid guid = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Format("{0:#00}:{1:00}", 5, 7), "05:07");
  // The two places are a minimum: 100 minutes are shown in full and not cut to two digits.
  EXPECT_EQ(Format("{0:#00}:{1:00}", 100, 0), "100:00");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 2, 3, 4), "02:03:04");
  EXPECT_EQ(Format("#{0:X2}{1:X2}{2:X2}{3:X2}", 255, 0, 16, std::uint8_t{171}), "#FF0010AB");
  // G17 writes 17 significant digits and so shows the binary value behind 0.1; R gives the short
  // form for the float.
  EXPECT_EQ(Format("{0:F1}|{0:G17}|{1:R}", 0.1, 0.1f), "0.1|0.10000000000000001|0.1");
  EXPECT_EQ(Format("[{0,8:F2}]", 3.14159), "[    3.14]");
  EXPECT_EQ(Format("{0:yyyy-MM-ddTHH:mm:ssZ}", moment), "2026-12-23T10:20:30Z");
  EXPECT_EQ(Format("{0}", moment), "12/23/2026 10:20:30");
  EXPECT_EQ(Format("{0}|{0:g}", engine::TimeSpan(1, 2, 3)), "01:02:03|1:02:03");
  EXPECT_EQ(Format("{0}|{0:N}", guid),
            "0f8fad5b-d9cb-469f-a165-70867728950e|0f8fad5bd9cb469fa16570867728950e");
  // An enum prints its name by default, its number with D, and that number as eight hexadecimal
  // digits with X.
  EXPECT_EQ(Format("{0}|{0:D}|{0:X}", engine::DateTimeKind::Local), "Local|2|00000002");
  EXPECT_EQ(Format("{0:X}|{1:0.0}", true, "text"), "True|text");  // ignored for these kinds
}

TEST_F(FormatTest, CultureComesFromTheCallOrTheCurrentOne) {
  const Culture& german = *Culture::Find("de-DE");
  // German swaps the two separators: a comma before the decimals and dots between the thousands.
  EXPECT_EQ(Format(german, "{0:G17} {1:N0}", 0.1, 1234567), "0,10000000000000001 1.234.567");
  EXPECT_EQ(Format("{0}", 1.5), "1.5");
  tapfit_test::ScopedCulture french("fr-FR");
  EXPECT_EQ(Format("{0}", 1.5), "1,5");
  // The culture passed in wins over the French one that is current here.
  EXPECT_EQ(FormatValue(Variant(2.5), "F2", Culture::Invariant()), "2.50");
  std::string out = "t=";
  // FormatTo appends, so the text already in `out` stays in front.
  engine::FormatTo(out, Culture::Invariant(), "{0:00}:{1,3}", std::vector<Variant>{Variant(7), Variant("x")});
  EXPECT_EQ(out, "t=07:  x");
}

// The same letter can be right for one kind and wrong for another: X works for integers but throws
// for 1.5, and R works for a float but throws for the integer 1.
TEST_F(FormatTest, FormatStringsAKindRejectsThrow) {
  EXPECT_THROW(Format("{0:X}", 1.5), engine::FormatError);
  EXPECT_THROW(Format("{0:R}", 1), engine::FormatError);
  EXPECT_THROW(Format("{0:Q}", engine::DateTime()), engine::FormatError);
  EXPECT_THROW(Format("{0:x}", engine::Guid()), engine::FormatError);
  EXPECT_THROW(Format("{0:Q}", engine::DateTimeKind::Utc), engine::FormatError);
}

}  // namespace
