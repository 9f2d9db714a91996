/*
 * Checks which texts NumberParser::TryParse accepts and the exact value it stores, for integers
 * and for floating point, across styles and cultures. The result comes back through the last
 * argument, whose type selects the range and the rounding. Without a style argument, integers take
 * only a sign, digits and outer whitespace, while floating-point values also take a decimal point,
 * group separators and an exponent.
 */
#include "engine/text/NumberParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using engine::Culture;
using engine::NumberParser;
using engine::NumberStyles;

// Dereferences the result of Find, so the name must be a known culture.
const Culture& C(const char* name) {
  return *Culture::Find(name);
}

TEST(NumberParserInteger, AcceptsSignAndWhitespaceWithinTheTypesRange) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"42", true, 42},
      {"  -42\t", true, -42},
      {"+7", true, 7},
      {"0005", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"4 2", false, 0},
      {"42x", false, 0},
      {"1.0", false, 0},  // no decimal point in the integer style
      {"1,000", false, 0},
      {"- 5", false, 0},
      {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value that no row expects: a failed parse must store 0, not leave the 99 in
    // place.
    std::int32_t value = 99;
    EXPECT_EQ(NumberParser::TryParse(c.text, Culture::Invariant(), value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberParserInteger, EveryWidthChecksItsOwnRange) {
  std::int8_t i8 = 0;
  EXPECT_TRUE(NumberParser::TryParse("-128", Culture::Invariant(), i8));
  EXPECT_EQ(i8, -128);
  EXPECT_FALSE(NumberParser::TryParse("128", Culture::Invariant(), i8));
  std::uint8_t u8 = 0;
  EXPECT_TRUE(NumberParser::TryParse("255", Culture::Invariant(), u8));
  EXPECT_FALSE(NumberParser::TryParse("256", Culture::Invariant(), u8));
  EXPECT_FALSE(NumberParser::TryParse("-1", Culture::Invariant(), u8));
  // The sign itself is not refused for an unsigned type; -0 is zero and in range, while -1 is not.
  EXPECT_TRUE(NumberParser::TryParse("-0", Culture::Invariant(), u8));
  std::uint16_t u16 = 0;
  EXPECT_TRUE(NumberParser::TryParse("65535", Culture::Invariant(), u16));
  EXPECT_FALSE(NumberParser::TryParse("65536", Culture::Invariant(), u16));
  std::int64_t i64 = 0;
  EXPECT_TRUE(NumberParser::TryParse("-9223372036854775808", Culture::Invariant(), i64));
  EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(NumberParser::TryParse("9223372036854775808", Culture::Invariant(), i64));
  std::uint64_t u64 = 0;
  EXPECT_TRUE(NumberParser::TryParse("18446744073709551615", Culture::Invariant(), u64));
  EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
  EXPECT_FALSE(NumberParser::TryParse("18446744073709551616", Culture::Invariant(), u64));
}

TEST(NumberParserInteger, OtherStyles) {
  std::int32_t value = 0;
  // A fraction is accepted for an integer if it is zero, so .00 passes and .50 below fails.
  EXPECT_TRUE(NumberParser::TryParse("1,234.00", NumberStyles::Number, Culture::Invariant(), value));
  EXPECT_EQ(value, 1234);
  EXPECT_FALSE(NumberParser::TryParse("1,234.50", NumberStyles::Number, Culture::Invariant(), value));
  // This style allows the sign after the digits, and 5- is -5.
  EXPECT_TRUE(NumberParser::TryParse("5-", NumberStyles::Number, Culture::Invariant(), value));
  EXPECT_EQ(value, -5);
  // Parentheses stand for a minus sign and must be closed.
  EXPECT_TRUE(NumberParser::TryParse("(5)", NumberStyles::Any, Culture::Invariant(), value));
  EXPECT_EQ(value, -5);
  EXPECT_FALSE(NumberParser::TryParse("(5", NumberStyles::Any, Culture::Invariant(), value));
  // Whether the value is whole is decided after the exponent is applied: 1.5e3 is 1500.
  EXPECT_TRUE(NumberParser::TryParse("1.5e3", NumberStyles::Any, Culture::Invariant(), value));
  EXPECT_EQ(value, 1500);
  EXPECT_TRUE(NumberParser::TryParse(" 7fFFffFF ", NumberStyles::HexNumber, Culture::Invariant(), value));
  EXPECT_EQ(value, 2147483647);
  // Hex digits are the bits of the type, not a magnitude, so eight F digits are -1 in 32 bits. A
  // ninth digit, as in 1FFFFFFFF, no longer fits, and a minus sign is refused.
  EXPECT_TRUE(NumberParser::TryParse("FFFFFFFF", NumberStyles::HexNumber, Culture::Invariant(), value));
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(NumberParser::TryParse("1FFFFFFFF", NumberStyles::HexNumber, Culture::Invariant(), value));
  EXPECT_FALSE(NumberParser::TryParse("-1", NumberStyles::HexNumber, Culture::Invariant(), value));
  std::int8_t i8 = 0;
  // The width of the target decides the sign: 80 is the top bit of 8 bits and so -128, though it
  // would be 128 in an int.
  EXPECT_TRUE(NumberParser::TryParse("80", NumberStyles::HexNumber, Culture::Invariant(), i8));
  EXPECT_EQ(i8, -128);
}

TEST(NumberParserFloat, InvariantTexts) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Out of range is not a failure here, unlike for integers: 1e400 succeeds with infinity and
  // 1e-400 with 0. Digits are needed on at least one side of the point, so ".5" and "5." pass, and
  // an exponent needs digits both before and after its letter. "0.10000000000000001" names the
  // same double as 0.1.
  const Case cases[] = {
      {"0.1", true, 0.1},
      {"  -1.5  ", true, -1.5},
      {"+.5", true, 0.5},
      {"5.", true, 5.0},
      {"1e5", true, 1e5},
      {"2.5E-3", true, 2.5e-3},
      {"1E+308", true, 1e308},
      {"1,234.5", true, 1234.5},
      {"0.10000000000000001", true, 0.1},
      {"1e400", true, inf},
      {"-1e400", true, -inf},
      {"1e-400", true, 0.0},
      {"Infinity", true, inf},
      {"-Infinity", true, -inf},
      {"infinity", true, inf},
      {"\u221e", true, inf},
      {"", false, 0},
      {"abc", false, 0},
      {"1.2.3", false, 0},
      {"1e", false, 0},
      {"e5", false, 0},
      {"--1", false, 0},
      {"1 2", false, 0},
      {"0x1p3", false, 0},
      {",5", false, 0},
      {"1,5", true, 15},  // group separators are not checked against group sizes
  };
  for (const Case& c : cases) {
    double value = 99;
    EXPECT_EQ(NumberParser::TryParse(c.text, Culture::Invariant(), value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double nan = 0;
  EXPECT_TRUE(NumberParser::TryParse(" NaN ", Culture::Invariant(), nan));
  EXPECT_TRUE(std::isnan(nan));
  double negativeZero = 1;
  EXPECT_TRUE(NumberParser::TryParse("-0.0", Culture::Invariant(), negativeZero));
  // -0.0 compares equal to 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(NumberParserFloat, CulturesReadTheirOwnSeparators) {
  double value = 0;
  EXPECT_TRUE(NumberParser::TryParse("1.234,5", C("de-DE"), value));
  EXPECT_EQ(value, 1234.5);
  EXPECT_TRUE(NumberParser::TryParse("0,10000000000000001", C("de-DE"), value));
  EXPECT_EQ(value, 0.1);
  EXPECT_TRUE(NumberParser::TryParse("1.5", C("de-DE"), value));  // the point groups digits there
  EXPECT_EQ(value, 15);
  // French digit groups are split by a narrow no-break space; the plain space in the next text is
  // accepted for it too.
  EXPECT_TRUE(NumberParser::TryParse("1\u202f234,5", C("fr-FR"), value));
  EXPECT_EQ(value, 1234.5);
  EXPECT_TRUE(NumberParser::TryParse("1 234,5", C("fr-FR"), value));
  EXPECT_EQ(value, 1234.5);
  EXPECT_TRUE(NumberParser::TryParse("-1\u00a0000,25", C("ru-RU"), value));
  EXPECT_EQ(value, -1000.25);
  // The comma is the decimal separator in de-DE, and a second one is an error.
  EXPECT_FALSE(NumberParser::TryParse("1,234,5", C("de-DE"), value));
  // The Float style leaves out group separators, which the call without a style accepts.
  EXPECT_FALSE(NumberParser::TryParse("1,234.5", NumberStyles::Float, Culture::Invariant(), value));
}

TEST(NumberParserFloat, FloatsAreRoundedFromTheText) {
  float value = 0;
  EXPECT_TRUE(NumberParser::TryParse("0.1", Culture::Invariant(), value));
  EXPECT_EQ(value, 0.1f);
  // Halfway between two floats, and just above: via a double the first would round twice.
  EXPECT_TRUE(NumberParser::TryParse("16777217", Culture::Invariant(), value));
  // From 2^24 on, floats are 2 apart, so 16777217 lies midway between 16777216 and 16777218 and
  // goes to the one with the even significand.
  EXPECT_EQ(value, 16777216.0f);
  EXPECT_TRUE(NumberParser::TryParse("16777217.000000001", Culture::Invariant(), value));
  // Doubles are about 3.7e-9 apart here, so one on the way would lose the extra 0.000000001 and
  // the result would fall to 16777216.
  EXPECT_EQ(value, 16777218.0f);
  EXPECT_TRUE(NumberParser::TryParse("1e39", Culture::Invariant(), value));
  // The largest float is about 3.4e38, so 1e39 succeeds with infinity, although a double could
  // hold it.
  EXPECT_TRUE(std::isinf(value));
  EXPECT_TRUE(NumberParser::TryParse("3.40282347E+38", Culture::Invariant(), value));
  EXPECT_EQ(value, std::numeric_limits<float>::max());
}

TEST(NumberParserFloat, LongDigitStringsKeepTheirTieBreak) {
  // 1 + 2^-53 exactly is halfway between 1 and the next double; a trailing 1 far away breaks the tie up.
  std::string text = "1.00000000000000011102230246251565404236316680908203125";
  double value = 0;
  EXPECT_TRUE(NumberParser::TryParse(text, Culture::Invariant(), value));
  // An exact tie goes to the even significand, which is that of 1.0.
  EXPECT_EQ(value, 1.0);
  // The deciding digit comes after a thousand zeros, so a parser that kept a fixed number of
  // digits and dropped the rest would still see a tie and return 1.0.
  text += std::string(1000, '0') + "1";
  EXPECT_TRUE(NumberParser::TryParse(text, Culture::Invariant(), value));
  EXPECT_EQ(value, std::nextafter(1.0, 2.0));
}

}  // namespace
