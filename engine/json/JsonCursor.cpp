#include "engine/json/JsonCursor.h"

#include <array>
#include <cstring>

#include "engine/json/JsonText.h"

namespace engine {
namespace {

constexpr std::uint8_t kBreak = detail::JsonCharTables::kBreak;
constexpr std::uint8_t kStringStop = detail::JsonCharTables::kStringStop;
constexpr std::uint8_t kLenientSpace = detail::JsonCharTables::kLenientSpace;

// Whether any of the eight bytes is a quote, a backslash or below 32 (exact, no false alarms).
inline bool HasStringStop(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  const std::uint64_t quote = word ^ (kOnes * '"');
  const std::uint64_t backslash = word ^ (kOnes * '\\');
  const std::uint64_t stops =
      ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | ((word - kOnes * 32) & ~word);
  return (stops & kHighs) != 0;
}

// The value of four hexadecimal digits at `p` (which has at least four characters), or -1.
int Hex4(const char* p) {
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = p[i];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  return value;
}

char SimpleEscape(char c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '/':
      return '/';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

}  // namespace

JsonToken JsonCursor::PeekOther() {
  if (space_ & kLenientSpace) {
    while (cur_ < end_ && (ClassOf(*cur_) & space_))
      ++cur_;
    if (cur_ >= end_) return JsonToken::End;
    const JsonToken token = detail::kJsonCharTables.first[static_cast<unsigned char>(*cur_)];
    if (token != JsonToken::None) return token;
  }
  const char* p = cur_;
  while (p < end_ && !(ClassOf(*p) & (space_ | kBreak)))
    ++p;
  const std::string_view word(cur_, static_cast<std::size_t>(p - cur_));
  if (word == "true") return JsonToken::True;
  if (word == "false") return JsonToken::False;
  if (word == "null") return JsonToken::Null;
  return JsonToken::None;
}

JsonStringStatus JsonCursor::ReadString(std::string_view& text, std::string& scratch, bool strict) {
  const char* p = cur_ + 1;
  // The plain run: most strings end here, viewed in place. Eight bytes at a time while no byte can
  // end the run.
  while (end_ - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof(word));
    if (HasStringStop(word)) break;
    p += 8;
  }
  while (p < end_) {
    const char c = *p;
    if (!(ClassOf(c) & kStringStop)) {
      ++p;
      continue;
    }
    if (c == '"') {
      text = std::string_view(cur_ + 1, static_cast<std::size_t>(p - cur_ - 1));
      cur_ = p + 1;
      return JsonStringStatus::Ok;
    }
    if (c == '\\' || strict) break;
    ++p;  // a raw control character, which a lenient read keeps
  }
  if (p >= end_) {
    cur_ = end_;
    return JsonStringStatus::Unterminated;
  }
  scratch.assign(cur_ + 1, p);
  const JsonStringStatus status = Unescape(p, scratch, strict);
  if (status == JsonStringStatus::Ok) text = scratch;
  return status;
}

JsonStringStatus JsonCursor::Fail(JsonStringStatus status, const char* at) {
  errorOffset_ = static_cast<std::size_t>(at - begin_);
  return status;
}

// Decodes from `p` (inside the string) to the closing quote. A fault is remembered and the scan goes on
// to the closing quote, so the caller can carry on after the string.
JsonStringStatus JsonCursor::Unescape(const char* p, std::string& scratch, bool strict) {
  JsonStringStatus status = JsonStringStatus::Ok;
  auto fault = [&](JsonStringStatus kind, const char* at) {
    if (status == JsonStringStatus::Ok) status = Fail(kind, at);
  };
  while (p < end_) {
    const char c = *p;
    if (c == '"') {
      cur_ = p + 1;
      return status;
    }
    if (c != '\\') {
      if (strict && static_cast<unsigned char>(c) < 32) fault(JsonStringStatus::ControlCharacter, p);
      scratch += c;
      ++p;
      continue;
    }
    if (end_ - p < 2) break;
    const char escape = p[1];
    if (escape != 'u') {
      const char decoded = SimpleEscape(escape);
      if (decoded == 0) fault(JsonStringStatus::BadEscape, p);
      scratch += decoded ? decoded : escape;
      p += 2;
      continue;
    }
    const int unit = end_ - p >= 6 ? Hex4(p + 2) : -1;
    if (unit < 0) {
      fault(JsonStringStatus::BadEscape, p);
      p += 2;
      continue;
    }
    p += 6;
    char32_t code = static_cast<char32_t>(unit);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const int low = end_ - p >= 6 && p[0] == '\\' && p[1] == 'u' ? Hex4(p + 2) : -1;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code =
            0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        p += 6;
      } else {
        code = 0xFFFD;
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(scratch, code);
  }
  cur_ = end_;
  return JsonStringStatus::Unterminated;
}

bool JsonCursor::SkipString() {
  const char* p = cur_ + 1;
  while (p < end_) {
    if (*p == '"') {
      cur_ = p + 1;
      return true;
    }
    p += *p == '\\' ? 2 : 1;
  }
  cur_ = end_;
  return false;
}

}  // namespace engine
