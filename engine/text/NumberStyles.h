#pragma once
// What the number parser lets through besides digits. The values combine as bits.

#include <cstdint>

namespace engine {

enum class NumberStyles : std::uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowHexSpecifier = 512,  // hexadecimal digits only, no sign or prefix; integers only

  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  // What float and double parsing uses when no styles are given.
  FloatAndThousands = Float | AllowThousands,
  Any = Number | AllowParentheses | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
  return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flag)) != 0;
}

}  // namespace engine
