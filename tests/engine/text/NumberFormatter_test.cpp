/*
 * Checks the text NumberFormatter makes of a number under a standard format, a custom pattern or a
 * culture. Tables of Case rows go through Check, which compares ToString with the expected text;
 * the row's value type matters, since float, double and the integer widths format differently. The
 * last tests close the loop by reading formatted text back with NumberParser.
 */
#include "engine/text/NumberFormatter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/base/Errors.h"
#include "engine/text/NumberParser.h"

namespace {

using engine::Culture;
using engine::NumberFormatter;

// The name must be one that Find knows, as the result is dereferenced unchecked. The empty name
// gives the invariant culture.
const Culture& C(const char* name) {
  return *Culture::Find(name);
}

template <class T>
struct Case {
  T value;
  const char* format;
  const char* expected;
  // The default lets rows for the invariant culture leave out the last member.
  const char* culture = "";
};

template <class T>
void Check(const Case<T>& c) {
  EXPECT_EQ(NumberFormatter::ToString(c.value, c.format, C(c.culture)), c.expected)
      << "format \"" << c.format << "\" culture \"" << c.culture << "\"";
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberFormatterDouble, GeneralAndRoundTrip) {
  // G without a precision writes the fewest digits that read back. The exponent form starts once
  // the exponent reaches the number of digits in use: 123.456 has exponent 2, so G2 gives 1.2E+02
  // and G5 gives 123.46. R follows the same rule with 15 or 17 digits: 1e15 needs only 15 and
  // becomes 1E+15, while 12345678901234567 needs 17 and, with exponent 16, is written out.
  const Case<double> cases[] = {
      {0.1, "", "0.1"},
      {0.1, "G17", "0.10000000000000001"},
      {0.5, "G17", "0.5"},
      {0.1 + 0.2, "G", "0.30000000000000004"},
      {1.0 / 3, "G", "0.3333333333333333"},
      {100.0, "G", "100"},
      {1e14, "G", "100000000000000"},
      {1e15, "G", "1E+15"},
      {1e21, "G", "1E+21"},
      {1e21, "g", "1e+21"},
      {1e-5, "G", "1E-05"},
      {0.0001, "G", "0.0001"},
      {1.25e-7, "G", "1.25E-07"},
      {-0.0, "G", "-0"},
      {123.456, "G2", "1.2E+02"},
      {123.456, "G5", "123.46"},
      {1234.5, "G4", "1234"},  // an exact tie goes to the even digit
      {1.7976931348623157e308, "G", "1.7976931348623157E+308"},
      // R: 15 digits when they read back, 17 otherwise.
      {0.1, "R", "0.1"},
      {1.0 / 3, "R", "0.33333333333333331"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {2.0 / 3, "R", "0.66666666666666663"},
      {123456789012345.0, "R", "123456789012345"},
      {1e15, "R", "1E+15"},
      {1e16, "R", "1E+16"},
      {12345678901234567.0, "R", "12345678901234568"},
      {123456789012345680.0, "R", "1.2345678901234568E+17"},
      {5e-324, "R", "4.94065645841247E-324"},
      {-1.5, "R", "-1.5"},
      {0.0, "R", "0"},
      {0.1, "G17", "0,10000000000000001", "de-DE"},
      {-1234.5, "G", "-1234,5", "fr-FR"},
      {1e-5, "R", "1E-05", "de-DE"},
  };
  for (const auto& c : cases)
    Check(c);
}

TEST(NumberFormatterDouble, FixedNumberScientificPercent) {
  // These formats round the exact binary value, and only a true tie goes to the even digit: 2.25
  // is exact and gives 2.2, while 1.005 is stored slightly low and gives 1.00. A negative value
  // that rounds to zero keeps its sign. P multiplies by 100, so 12.5 becomes 1,250 %, and the
  // culture places the percent sign.
  const Case<double> cases[] = {
      {2.25, "F1", "2.2"},  // exact tie, to even
      {2.35, "F1", "2.4"},  // 2.35000000000000008882 is above the tie
      {2.5, "F0", "2"},
      {3.5, "F0", "4"},
      {1.005, "F2", "1.00"},  // 1.00499999999999989...
      {9.996, "F2", "10.00"},
      {0.006, "F2", "0.01"},
      {1234.5678, "F", "1234.57"},
      {-0.001, "F2", "-0.00"},
      {-0.0, "F2", "-0.00"},
      {0.1, "F20", "0.10000000000000000555"},
      {1234567.891, "N", "1,234,567.89"},
      {1234567.891, "N0", "1,234,568"},
      {-1234567.891, "N1", "-1,234,567.9"},
      {1234567.891, "N", "1.234.567,89", "de-DE"},
      {1234567.891, "N", "1\u202f234\u202f567,89", "fr-FR"},
      {1234567.891, "N", "1\u00a0234\u00a0567,89", "ru-RU"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e2", "1.23e+003"},
      {0.00012, "E1", "1.2E-004"},
      {0.0, "E", "0.000000E+000"},
      {0.5, "P", "50.00 %"},
      {0.5, "P", "50.00%", "en-US"},
      {0.5, "P0", "50 %", "de-DE"},
      {0.5, "P0", "%50", "tr-TR"},
      {-0.125, "P1", "-12.5 %"},
      {12.5, "P0", "1,250 %"},
      {kInf, "F2", "Infinity"},
      {-kInf, "N", "-Infinity"},
      {std::nan(""), "E", "NaN"},
  };
  for (const auto& c : cases)
    Check(c);
}

TEST(NumberFormatterDouble, CustomPatternsRoundHalfAwayFromZero) {
  // Ties go away from zero here, so 2.25 gives 2.3 where F1 gives 2.2. A comma after the last
  // digit place divides by 1000: "#,##0," turns 1234567 into 1234.567 and then 1,235. Sections
  // split by semicolons serve positive, negative and zero values; the negative section writes no
  // minus of its own, and -0.001 under "0.0" rounds to zero first and so takes the third section.
  const Case<double> cases[] = {
      {2.25, "0.0", "2.3"},
      {1.005, "0.00", "1.01"},  // 15 significant digits first: 1.00500000000000
      {-2.25, "0.0", "-2.3"},
      {0.45, "#.#", ".5"},
      {123.456, "0000.0000", "0123.4560"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {1234.5, "#,##0.00", "1,234.50"},
      {1234.5, "#,##0.00", "1.234,50", "de-DE"},
      {1234567.0, "#,##0,", "1,235"},
      {1234567.0, "0,,.0", "1.2"},
      {0.5, "0.0%", "50.0%"},
      {0.0123, "0.0\u2030", "12.3\u2030"},
      {12345.678, "0.00E+00", "1.23E+04"},
      {0.00012, "0.0e0", "1.2e-4"},
      {12345.678, "0.0E-0", "1.2E4"},
      {-5.0, "0;(0)", "(5)"},
      {0.0, "0;(0);zero", "zero"},
      {-0.001, "0.0;(0.0);zero", "zero"},
      {-0.001, "0.00", "-0.00"},
      {42.0, "'Value: '0", "Value: 42"},
      {42.0, "\\#0", "#42"},
      {42.0, "\"#\"0", "#42"},
      {std::nan(""), "0.0", "NaN"},
  };
  for (const auto& c : cases)
    Check(c);
}

TEST(NumberFormatterFloat, SevenOrNineDigits) {
  // R tries 7 digits and then 9, while G takes the fewest that read back. For 1/3, 7 digits are
  // too few, so R gives 0.333333343, but 8 are enough for G: 0.33333334. 16777216 needs more than
  // 7 digits and is written out under R, while 1e7 fits in 7 and gets an exponent.
  const Case<float> cases[] = {
      {0.1f, "R", "0.1"},
      {0.1f, "", "0.1"},
      {1.0f / 3, "R", "0.333333343"},
      {1.0f / 3, "G", "0.33333334"},
      {16777215.0f, "R", "16777215"},
      {16777216.0f, "R", "16777216"},
      {1234567.0f, "R", "1234567"},
      {12345678.0f, "R", "12345678"},
      {3.4028235e38f, "R", "3.40282347E+38"},
      {1e7f, "G", "1E+07"},
      {1e7f, "R", "1E+07"},
      {0.1f, "G9", "0.100000001"},
      {1.5e-7f, "R", "1.5E-07"},
      {2.5f, "F0", "2"},
      {123.0f, "E2", "1.23E+002"},
      {0.1f, "0.00000000000", "0.10000000000"},  // custom patterns see 7 digits of a float
  };
  for (const auto& c : cases)
    Check(c);
}

TEST(NumberFormatterInteger, StandardAndCustom) {
  // The precision of D counts digits without the sign, so -3 under D2 is -03. X writes the two's
  // complement bits, so -1 as an int has eight digits. A lone # writes nothing for zero.
  const Case<int> ints[] = {
      {5, "#00", "05"},          {123, "#00", "123"},
      {7, "00", "07"},           {3, "D2", "03"},
      {-3, "D2", "-03"},         {12345, "D", "12345"},
      {255, "X2", "FF"},         {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},     {1234, "N", "1,234.00"},
      {1234, "F1", "1234.0"},    {1, "P", "100.00 %"},
      {12345, "G3", "1.23E+04"}, {12350, "G3", "1.24E+04"},
      {123, "G", "123"},         {1234, "E2", "1.23E+003"},
      {-5, "0;(0)", "(5)"},      {0, "0;(0);zero", "zero"},
      {3, "a}b", "a}b"},         {1234567, "#,#", "1,234,567"},
      {-42, "", "-42"},          {0, "#", ""},
      {0, "#.##", ""},           {15, "0.0", "15.0"},
  };
  for (const auto& c : ints)
    Check(c);
  // The explicit type sets the width: -1 is FF in 8 bits but FFFFFFFF as an int.
  Check(Case<std::int8_t>{-1, "X", "FF"});
  Check(Case<std::int8_t>{-128, "D", "-128"});
  Check(Case<std::int16_t>{-2, "x4", "fffe"});
  Check(Case<std::uint8_t>{200, "X", "C8"});
  // The magnitude of the smallest 64-bit value does not fit in the signed type, so negating it
  // first would overflow.
  Check(Case<std::int64_t>{std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"});
  Check(Case<std::int64_t>{std::numeric_limits<std::int64_t>::min(), "X", "8000000000000000"});
  Check(Case<std::uint64_t>{std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"});
}

TEST(NumberFormatter, FormatsThatDoNotApplyThrow) {
  // A letter with optional digits is read as a standard format, so an unknown one throws and is
  // not copied out as a custom pattern, as "a}b" is. R is refused for integers, and D1000 fails
  // for its precision alone.
  for (const char* format : {"C", "R", "Q", "Z2", "D1000"})
    EXPECT_THROW(NumberFormatter::ToString(1, format, Culture::Invariant()), engine::FormatError) << format;
  // D and X apply to integers only, so a double refuses both.
  for (const char* format : {"C", "D", "X2", "Q"})
    EXPECT_THROW(NumberFormatter::ToString(1.5, format, Culture::Invariant()), engine::FormatError) << format;
}

// The writer's buffer path gives the same text as "R" and reads back to the same value.
TEST(NumberFormatter, RoundTripBufferMatchesAndReadsBack) {
  // The fixed seed gives the same values in each run, so a failure can be repeated.
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 2000; ++i) {
    // Random bits, not random numbers, reach tiny and huge exponents alike, and can also form
    // infinities and NaN.
    const double d = std::bit_cast<double>(bits(random));
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits(random)));
    char buffer[NumberFormatter::ShortBufferSize];
    // The string ends where WriteRoundTrip says, so the buffer needs no terminator. It is a copy,
    // which lets the next call reuse the buffer.
    const std::string dText(buffer, NumberFormatter::WriteRoundTrip(buffer, d));
    const std::string fText(buffer, NumberFormatter::WriteRoundTrip(buffer, f));
    ASSERT_EQ(dText, NumberFormatter::ToString(d, "R", Culture::Invariant()));
    ASSERT_EQ(fText, NumberFormatter::ToString(f, "R", Culture::Invariant()));
    double dBack = 0;
    float fBack = 0;
    ASSERT_TRUE(engine::NumberParser::TryParse(dText, Culture::Invariant(), dBack)) << dText;
    ASSERT_TRUE(engine::NumberParser::TryParse(fText, Culture::Invariant(), fBack)) << fText;
    // NaN is unequal to itself, so it needs its own check; the other values must come back
    // exactly.
    if (std::isnan(d)) {
      ASSERT_TRUE(std::isnan(dBack));
    } else {
      ASSERT_EQ(dBack, d) << dText;
    }
    if (std::isnan(f)) {
      ASSERT_TRUE(std::isnan(fBack));
    } else {
      ASSERT_EQ(fBack, f) << fText;
    }
  }
  std::string out = "x=";
  // Appends after what the string already holds instead of replacing it.
  NumberFormatter::AppendRoundTrip(out, 0.1);
  EXPECT_EQ(out, "x=0.1");
}

// G17 in a culture reads back exactly with that culture's parser.
TEST(NumberFormatter, G17ReadsBackInEveryCulture) {
  for (const char* name : {"", "en-US", "de-DE", "fr-FR", "ru-RU"}) {
    for (double value : {0.1, 1.0 / 3, -123456.789, 1e300, 5e-324, 1e-5}) {
      // Seventeen significant digits are enough to identify any double. The same culture has to
      // read the text, because in de-DE the decimal separator is a comma.
      const std::string text = NumberFormatter::ToString(value, "G17", C(name));
      double back = 0;
      ASSERT_TRUE(engine::NumberParser::TryParse(text, C(name), back)) << name << " " << text;
      EXPECT_EQ(back, value) << name << " " << text;
    }
  }
}

}  // namespace
