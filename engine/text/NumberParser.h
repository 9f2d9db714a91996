#pragma once
// Text to numbers, by culture and NumberStyles.
//
// Integers default to NumberStyles::Integer: surrounding whitespace and a leading sign; a value that
// does not fit the type fails. Floating values default to NumberStyles::FloatAndThousands: also a
// decimal separator, an exponent ("1e5", "2.5E-3") and group separators in the integer part ("1,234.5"
// in the invariant culture; in de-DE "1.234,5", and so "1.5" reads as 15 there). Group sizes are not
// checked. The culture's NaN and infinity texts are accepted in any letter case, with an optional sign
// ("Infinity", "-infinity", "NaN"), as is the sign "∞". A floating value beyond the type's range reads
// as an infinity, one below its smallest as zero: both are values, not failures. Garbage, an empty
// text, a lone sign or a trailing character fail.
//
// Whitespace is space, tab, line feed, vertical tab, form feed and carriage return. A culture whose
// group separator is a no-break space (fr-FR, ru-RU) also takes a plain space.
//
// On failure `result` is set to 0.

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/NumberStyles.h"

namespace engine {

namespace detail {
// The magnitude read and whether it had a minus; false when the text is not an integer in `styles` or
// the magnitude is beyond `maxPositive` (without a minus) or `maxNegative` (with one).
bool ParseInteger(std::string_view text, NumberStyles styles, const Culture& culture,
                  std::uint64_t maxPositive, std::uint64_t maxNegative, std::uint64_t& magnitude,
                  bool& negative);
}  // namespace detail

class NumberParser {
 public:
  NumberParser() = delete;

  template <FormattableInteger T>
  static bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, T& result) {
    using U = std::make_unsigned_t<T>;
    constexpr std::uint64_t maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    constexpr std::uint64_t maxNegative =
        std::is_signed_v<T> ? maxPositive + 1 : 0;  // a minus is fine for "-0" of an unsigned type
    std::uint64_t magnitude = 0;
    bool negative = false;
    result = 0;
    if (!detail::ParseInteger(text, styles, culture, maxPositive, maxNegative, magnitude, negative))
      return false;
    result =
        negative ? static_cast<T>(static_cast<U>(0) - static_cast<U>(magnitude)) : static_cast<T>(magnitude);
    return true;
  }
  template <FormattableInteger T>
  static bool TryParse(std::string_view text, const Culture& culture, T& result) {
    return TryParse(text, NumberStyles::Integer, culture, result);
  }
  template <FormattableInteger T>
  static bool TryParse(std::string_view text, T& result) {
    return TryParse(text, NumberStyles::Integer, Culture::Current(), result);
  }

  // Correctly rounded for the type (a float is read from the text, not through a double).
  static bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, double& result);
  static bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, float& result);
  static bool TryParse(std::string_view text, const Culture& culture, double& result);
  static bool TryParse(std::string_view text, const Culture& culture, float& result);
  static bool TryParse(std::string_view text, double& result);
  static bool TryParse(std::string_view text, float& result);
};

}  // namespace engine
