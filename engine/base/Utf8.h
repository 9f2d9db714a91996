#pragma once
// UTF-8 reading and writing, shared by every part of the engine that turns text into code points or code
// points and UTF-16 units into text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Appends one Unicode scalar value as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// The scalar value of the well-formed UTF-8 sequence that starts `text`, and its length in bytes; length 0
// when the bytes do not form one (empty text, overlong forms, surrogates, truncation, values past U+10FFFF).
struct Utf8Sequence {
  char32_t code = 0;
  int length = 0;
};
Utf8Sequence DecodeUtf8(std::string_view text);

// The code point at `pos`, moving `pos` past it. A byte that starts no well-formed sequence reads as
// U+FFFD and is skipped alone, so broken text still ends. `pos` must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace engine
