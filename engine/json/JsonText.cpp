#include "engine/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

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

bool IsPlain(unsigned char c) {
  return c >= 32 && c <= 126 && c != '"' && c != '\\';
}

// Whether all eight bytes are written as they are: none below 32 or above 126, no quote, no backslash.
bool AllPlain(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  const std::uint64_t quote = word ^ (kOnes * '"');
  const std::uint64_t backslash = word ^ (kOnes * '\\');
  const std::uint64_t low = (word - kOnes * 32) & ~word;         // a byte below 32
  const std::uint64_t high = word | ((word & ~kHighs) + kOnes);  // a byte of 127 or more
  const std::uint64_t stops = ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | low | high;
  return (stops & kHighs) == 0;
}

template <class T>
void AppendInteger(std::string& out, T value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

// The round-trip text is that of the formatting module; most values take a shortcut to it. The shortest
// round-trip digits S of a value x, laid out without an exponent, are that text whenever the classic
// rule's first attempt gives S itself:
// - a double whose S has at most 15 digits: 15-digit rounding recovers any such decimal (DBL_DIG), so
//   G15 is S and reads back; with 17 digits S is the correctly rounded G17 that the rule falls back to;
// - a float whose S has at most 7 digits, when G7 of x is S: certain when x is within half a unit of the
//   seventh digit of S, which holds for leading digits 1.1 to 8.3 (a float's half step is below 6e-8 of
//   it), or when S is x exactly (as near as a double tells).
// Exponent forms, 16-digit doubles and the rest go to the formatting module. JsonText_test checks the
// shortcut against it over many values.
struct ShortestDigits {
  int count = 0;  // significant digits
  int scale = 0;  // where the point sits, counted from the first significant digit
  int lead = 0;   // the first two significant digits as a number, 10..99
};

ShortestDigits Measure(const char* first, const char* last) {
  ShortestDigits digits;
  bool afterPoint = false;
  int integerDigits = 0;
  int zerosAfterPoint = 0;
  int pendingZeros = 0;
  for (const char* p = first; p < last; ++p) {
    const char c = *p;
    if (c == '-') continue;
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (digits.count == 0 && c == '0') {
      if (afterPoint) ++zerosAfterPoint;
      continue;
    }
    if (!afterPoint) ++integerDigits;
    if (c == '0') {
      ++pendingZeros;  // trailing zeros of an integer are not significant
      continue;
    }
    digits.count += pendingZeros + 1;
    pendingZeros = 0;
    if (digits.count == 1) digits.lead = (c - '0') * 10;
    if (digits.count == 2) digits.lead += c - '0';
  }
  digits.scale = integerDigits > 0 ? integerDigits : -zerosAfterPoint;
  return digits;
}

bool FixedLayout(const ShortestDigits& digits, int threshold) {
  return digits.scale >= -3 && digits.scale <= threshold;
}

bool ShortcutHolds(double, const char* first, const char* last) {
  const ShortestDigits digits = Measure(first, last);
  if (digits.count <= 15) return FixedLayout(digits, 15);
  if (digits.count == 17) return FixedLayout(digits, 17);
  return false;
}

bool ShortcutHolds(float value, const char* first, const char* last) {
  const ShortestDigits digits = Measure(first, last);
  if (digits.count > 7 || !FixedLayout(digits, 7)) return false;
  if (digits.lead >= 11 && digits.lead <= 82) return true;
  double exact = 0;
  const auto result = std::from_chars(first, last, exact);
  return result.ec == std::errc() && exact == static_cast<double>(value);
}

template <class F>
void AppendFloating(std::string& out, F value) {
  char buffer[NumberFormatter::ShortBufferSize];
  // Below 2^53 (2^24 for a float) the fixed form's integer digits are all significant; above it they
  // are the value's exact digits, which need not be the shortest ones.
  constexpr F kExactIntegers = std::is_same_v<F, float> ? 0x1p24f : 0x1p53;
  if (value != 0 && std::abs(value) < kExactIntegers) {
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec == std::errc() && ShortcutHolds(value, buffer, result.ptr)) {
      out.append(buffer, result.ptr);
      return;
    }
  }
  out.append(buffer, NumberFormatter::WriteRoundTrip(buffer, value));
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  out += '"';
  const unsigned char* run = p;
  while (p < end) {
    if (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof(word));
      if (AllPlain(word)) {
        p += 8;
        continue;
      }
    }
    if (IsPlain(*p)) {
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (*p < 0x80) {
      AppendEscapedAscii(out, *p);
      ++p;
    } else {
      const Utf8Sequence decoded =
          DecodeUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)));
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
  AppendFloating(out, value);
}

void AppendNumber(std::string& out, double value) {
  AppendFloating(out, value);
}

}  // namespace engine
