/*
 * Checks Format, which fills numbered items in a text from its arguments, and FormatValue, which
 * writes one Variant in its general form. Malformed items must throw FormatError.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Errors.h"

namespace {

using engine::Format;
using engine::FormatValue;
using engine::Variant;

TEST(Format, ReplacesItemsAndKeepsEscapedBraces) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // In "{{{0}}}" the outer pairs become single braces around the item, giving {3}. A positive
  // width pads on the left and a negative one on the right. The part after the colon is parsed but
  // leaves the value's text as it is: 3 under 00.# stays "3", and the doubled brace in a}}b does
  // not end the item.
  const Case cases[] = {
      {"{0} of {1}", "3 of x"},
      {"{1}{0}{1}", "x3x"},
      {"{{0}} {{{0}}}", "{0} {3}"},
      {"[{0,4}|{0,-4}]", "[   3|3   ]"},
      {"{0, 3 }", "  3"},
      {"{0:00.#}", "3"},
      {"{0:a}}b}", "3"},
      {"no items", "no items"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.format, 3, "x"), c.expected) << c.format;
}

TEST(Format, MalformedFormatsThrow) {
  for (const char* format :
       {"{", "}", "{0", "{a}", "{-1}", "{1}", "a}b", "{0,}", "{0:x", "{0:{}", "{9999999}"}) {
    // One argument is passed, so "{1}" fails for its index although it is well formed.
    EXPECT_THROW(Format(format, 1), engine::FormatError) << format;
  }
}

TEST(Format, ValuesInTheirGeneralForm) {
  struct Case {
    Variant value;
    const char* expected;
  };
  // The exponent form starts at 1e15 for a double but already at 1e7 for a float, so the type held
  // by the Variant matters. Small values change between 0.0001 and 0.00001.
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

TEST(Format, AlignmentCountsCharactersNotBytes) {
  // The letter is two bytes in UTF-8 but one character, so a width of 3 adds two spaces; counting
  // bytes would add one.
  EXPECT_EQ(Format("{0,3}", "\u00e9"), "  \u00e9");
}

}  // namespace
