#pragma once
// Numbers to text, by format string and culture.
//
// Standard formats (a letter, then an optional precision 0..999; case picks the case of exponent and
// hexadecimal letters):
//   G  general: integers as they are; floating values in their shortest round-trip form, or with
//      the given number of significant digits (G17 of 0.1 is 0.10000000000000001). Exponent form
//      "E+15" / "E-05" when the exponent reaches the precision (15 for double and 7 for float when
//      none is given) or is below -5.
//   R  round trip, the classic rule: a double with 15 significant digits, 17 when 15 do not read back
//      exactly; a float with 7, 9 when 7 do not. Laid out as G. Floating values only.
//   D  integers only: decimal digits, zero-padded to the precision (D2 of 3 is 03).
//   X  integers only: hexadecimal, zero-padded to the precision; a negative value shows the two's
//      complement of its type's width (X of -1 as int8 is FF).
//   F  fixed point with precision decimals (default 2); N the same with group separators.
//   E  d.dddddde+ddd: precision decimals (default 6), at least three exponent digits.
//   P  times 100, precision decimals (default 2), with the culture's percent pattern.
// Anything else is a custom pattern: 0 and # digit places, . and , (grouping, or scaling by 1000 when
// just before the point or the end), % and \u2030 (times 100 / 1000), E0 E+0 E-0 exponents, '\' escapes,
// quoted literals, and up to three sections "positive;negative;zero". A letter format that is not one of
// the standard ones (C, or R/D/X where they do not apply) throws FormatError.
//
// Rounding. Standard formats with a precision are exact: digits come from the binary value itself and
// a tie (possible only for values whose decimal expansion ends in 5 at the cut, like 2.25) goes to the
// even digit, so F1 of 2.25 is 2.2 and F1 of 2.35 (really 2.35000000000000008882) is 2.4. Custom
// patterns first take 15 significant digits of a double (7 of a float) and then round half away from
// zero, so "0.0" of 2.25 is 2.3 and "0.00" of 1.005 is 1.01.
//
// A negative floating value keeps its sign when it shows as zero ("-0", "-0.00" for -0.0 or -0.001),
// in custom patterns too unless they have a zero section; integers never show "-0". Infinities and
// NaN are written with the culture's texts ("Infinity", "-Infinity", "NaN") whatever the format.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"

namespace engine {

// The integer types the formatter and parser take: not bool, not the character types.
template <class T>
concept FormattableInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                             !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                             !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

namespace detail {
// `bits` is the value's two's-complement pattern in `bytes` bytes.
void AppendInteger(std::string& out, std::uint64_t bits, bool isSigned, int bytes, std::string_view format,
                   const Culture& culture);
}  // namespace detail

class NumberFormatter {
 public:
  NumberFormatter() = delete;

  // Room that WriteRoundTrip and WriteDecimal need.
  static constexpr std::size_t ShortBufferSize = 32;

  // Appends the text of `value`; an empty format means "G". Throws FormatError for a bad format.
  template <FormattableInteger T>
  static void AppendTo(std::string& out, T value, std::string_view format = {},
                       const Culture& culture = Culture::Current()) {
    using U = std::make_unsigned_t<T>;
    detail::AppendInteger(out, static_cast<std::uint64_t>(static_cast<U>(value)), std::is_signed_v<T>,
                          static_cast<int>(sizeof(T)), format, culture);
  }
  static void AppendTo(std::string& out, float value, std::string_view format = {},
                       const Culture& culture = Culture::Current());
  static void AppendTo(std::string& out, double value, std::string_view format = {},
                       const Culture& culture = Culture::Current());

  template <class T>
  static std::string ToString(T value, std::string_view format = {},
                              const Culture& culture = Culture::Current()) {
    std::string out;
    AppendTo(out, value, format, culture);
    return out;
  }

  // The JSON writer's paths: "R" of the invariant culture and plain decimal integers, written into
  // [first, first + ShortBufferSize) without allocating; they return the end of the text.
  static char* WriteRoundTrip(char* first, double value);
  static char* WriteRoundTrip(char* first, float value);
  template <FormattableInteger T>
  static char* WriteDecimal(char* first, T value) {
    return std::to_chars(first, first + ShortBufferSize, value).ptr;
  }
  // The same, appended to `out`.
  static void AppendRoundTrip(std::string& out, double value);
  static void AppendRoundTrip(std::string& out, float value);
};

}  // namespace engine
