#include "engine/json/JsonText.h"

#include <charconv>

#include "engine/text/NumberFormatter.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, std::uint32_t unit) {
  const char escape[6] = {'\\',
                          'u',
                          kHex[(unit >> 12) & 0xF],
                          kHex[(unit >> 8) & 0xF],
                          kHex[(unit >> 4) & 0xF],
                          kHex[unit & 0xF]};
  out.append(escape, sizeof(escape));
}

void AppendEscapedAscii(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      AppendEscape(out, c);
  }
}

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The scalar value of the well-formed UTF-8 sequence at `p` and its length; length 0 when the bytes do
// not form one (overlong forms, surrogates, truncation, values past U+10FFFF).
struct Decoded {
  char32_t code = 0;
  int length = 0;
};

Decoded DecodeUtf8(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  const std::ptrdiff_t left = end - p;
  if (lead >= 0xC2 && lead <= 0xDF) {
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
  return {};
}

bool IsPlain(unsigned char c) {
  return c >= 32 && c <= 126 && c != '"' && c != '\\';
}

template <class T>
void AppendInteger(std::string& out, T value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  out.reserve(out.size() + utf8.size() + 2);
  out += '"';
  const unsigned char* run = p;
  while (p < end) {
    if (IsPlain(*p)) {
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (*p < 0x80) {
      AppendEscapedAscii(out, *p);
      ++p;
    } else {
      const Decoded decoded = DecodeUtf8(p, end);
      if (decoded.length == 0) {
        AppendEscape(out, 0xFFFD);
        ++p;
      } else if (decoded.code >= 0x10000) {
        const char32_t offset = decoded.code - 0x10000;
        AppendEscape(out, 0xD800 + (offset >> 10));
        AppendEscape(out, 0xDC00 + (offset & 0x3FF));
        p += decoded.length;
      } else {
        AppendEscape(out, decoded.code);
        p += decoded.length;
      }
    }
    run = p;
  }
  out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
  out += '"';
}

void AppendQuoted(std::string& out, char16_t unit) {
  out += '"';
  if (unit < 0x80 && IsPlain(static_cast<unsigned char>(unit))) {
    out += static_cast<char>(unit);
  } else if (unit < 0x80) {
    AppendEscapedAscii(out, static_cast<unsigned char>(unit));
  } else {
    AppendEscape(out, unit);
  }
  out += '"';
}

void AppendNumber(std::string& out, std::int64_t value) {
  AppendInteger(out, value);
}

void AppendNumber(std::string& out, std::uint64_t value) {
  AppendInteger(out, value);
}

void AppendNumber(std::string& out, float value) {
  char buffer[NumberFormatter::ShortBufferSize];
  out.append(buffer, NumberFormatter::WriteRoundTrip(buffer, value));
}

void AppendNumber(std::string& out, double value) {
  char buffer[NumberFormatter::ShortBufferSize];
  out.append(buffer, NumberFormatter::WriteRoundTrip(buffer, value));
}

void AppendUtf8(std::string& out, char32_t code) {
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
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
