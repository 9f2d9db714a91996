#pragma once
// The writing side of JSON text: quoted strings and numbers appended to a buffer, compact, with nothing
// allocated beyond the buffer's own growth. Shared by the system's JSON writer and the engine's
// resource and trace writers.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Utf8.h"

namespace engine {

// Appends `utf8` in quotes, escaping by UTF-16 code unit: `"` as \", `\` as \\, the control characters
// backspace, form feed, line feed, carriage return and tab as \b \f \n \r \t, and every other unit below
// 32 or above 126 as \u and four lowercase hexadecimal digits (é is \u00e9, a character beyond the basic
// plane a surrogate pair of two escapes). `/` stays as it is, so the output is plain ASCII. A byte that
// does not begin a well-formed UTF-8 sequence is written as U+FFFD, one replacement per byte.
void AppendQuoted(std::string& out, std::string_view utf8);
// One UTF-16 code unit in quotes, with the same escapes (a lone surrogate is written as its escape).
void AppendQuoted(std::string& out, char16_t unit);

// Decimal digits, with a leading minus for negative values.
void AppendNumber(std::string& out, std::int64_t value);
void AppendNumber(std::string& out, std::uint64_t value);
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> &&
         !std::same_as<T, std::uint64_t>) void AppendNumber(std::string& out, T value) {
  if constexpr (std::is_signed_v<T>) {
    AppendNumber(out, static_cast<std::int64_t>(value));
  } else {
    AppendNumber(out, static_cast<std::uint64_t>(value));
  }
}
// The round-trip text of the invariant culture: 7 significant digits for a float, 9 when 7 do not read
// back exactly; 15 for a double, 17 when 15 do not ("0.1", "1E+20", "NaN", "-Infinity").
void AppendNumber(std::string& out, float value);
void AppendNumber(std::string& out, double value);

}  // namespace engine
