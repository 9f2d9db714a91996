/*
 * Converts between code points and UTF-8, one character at a time. DecodeUtf8 is strict and
 * reports failure as length 0, which NextCodePoint turns into a replacement character and a
 * one-byte step.
 */
#include "engine/base/Utf8.h"

namespace engine {

void AppendUtf8(std::string& out, char32_t code) {
  // Replaced before the size is chosen, so U+FFFD itself goes through the three-byte branch.
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // The lead byte takes the high bits and the next the low six: U+00E9 becomes C3 A9.
    const char bytes[2] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 2);
  } else if (code < 0x10000) {
    const char bytes[3] = {static_cast<char>(0xE0 | (code >> 12)),
                           static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 3);
  } else {
    const char bytes[4] = {
        static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
        static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 4);
  }
}

}  // namespace engine

namespace engine {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

Utf8Sequence DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests below.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char lead = p[0];
  const std::size_t left = text.size();
  if (lead < 0x80) return {lead, 1};
  // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    // The length is tested first, so no byte past the end of the view is read.
    if (left < 2 || !IsContinuation(p[1])) return {};
    return {static_cast<char32_t>(((lead & 0x1F) << 6) | (p[1] & 0x3F)), 2};
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) return {};
    if (lead == 0xE0 && p[1] < 0xA0) return {};   // overlong
    if (lead == 0xED && p[1] >= 0xA0) return {};  // a surrogate
    return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)), 3};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3])) return {};
    if (lead == 0xF0 && p[1] < 0x90) return {};   // overlong
    if (lead == 0xF4 && p[1] >= 0x90) return {};  // past U+10FFFF
    return {static_cast<char32_t>(((lead & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) |
                                  (p[3] & 0x3F)),
            4};
  }
  // Reached by stray continuation bytes, C0, C1 and F5 to FF.
  return {};
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const Utf8Sequence sequence = DecodeUtf8(text.substr(pos));
  if (sequence.length == 0) {
    // Skipping one byte lets reading resume at the next valid lead: E2 82 41 gives U+FFFD twice,
    // then 'A'.
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(sequence.length);
  return sequence.code;
}

}  // namespace engine
