/*
 * Builds changed copies of texts and reads numbers and positions out of them, without altering the
 * input. The short number form walks the text once and hands each run of digits to AppendShortRun,
 * and the newline and space removers are RemoveChars with a fixed character. Parsing and searching
 * report failure through the return value, as the caller's default or -1.
 */
#include "util/text/StringExtension.h"

#include "engine/text/NumberParser.h"

namespace tapfit {

namespace {

// Plain range checks don't depend on the locale and accept negative char values, which the
// <cctype> functions don't.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// One run of digits in its short form, appended to `out`.
void AppendShortRun(std::string& out, std::string_view digits) {
  if (digits.size() < 4) {
    out += digits;
    return;
  }
  // Six digits go for millions and three for thousands, so at least one digit stays in front.
  const std::size_t dropped = digits.size() >= 7 ? 6 : 3;
  const std::string_view front = digits.substr(0, digits.size() - dropped);
  const char firstDropped = digits[front.size()];
  out += front;
  // Digits are cut, not rounded: 1999 gives 1.9k, 12500 gives 12.5k, and 125000 gives 125k because
  // three digits are already in front.
  if (front.size() <= 2 && firstDropped != '0') {
    out += '.';
    out += firstDropped;
  }
  out += dropped == 6 ? 'M' : 'k';
}

}  // namespace

std::string StringExtension::GetShortNumberForm(std::string_view s) {
  // Each run is shortened on its own, so going forward gives what going from the end would.
  std::string out;
  // A shortened run is never longer than its digits, so this reservation is enough.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (!IsDigit(s[i])) {
      out += s[i++];
      continue;
    }
    // s[i] is a digit here, so the run holds at least one character and the outer loop moves on.
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i]))
      ++i;
    AppendShortRun(out, s.substr(start, i - start));
  }
  return out;
}

std::string StringExtension::RemoveChars(std::string_view s, char removeChar) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != removeChar) out += c;
  return out;
}

std::string StringExtension::RemoveCharsNewline(std::string_view s) {
  return RemoveChars(s, ASCII_NL);
}

std::string StringExtension::RemoveCharsWhiteSpace(std::string_view s) {
  return RemoveChars(s, ASCII_WS);
}

std::string StringExtension::RemoveCharsControl(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Tabs and carriage returns are dropped along with the other bytes below the space; only the
  // line feed is let through.
  for (char c : s) {
    // Bytes of multi-byte characters are above 127 as unsigned, so they stay.
    if (static_cast<unsigned char>(c) >= static_cast<unsigned char>(ASCII_WS) || c == ASCII_NL) out += c;
  }
  return out;
}

std::string StringExtension::PascalToSnakeCase(std::string_view s) {
  std::string out;
  // Twice the length covers the worst case, where every letter is upper-case and gains an
  // underscore.
  out.reserve(s.size() * 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (!IsUpper(c)) {
      out += c;
      continue;
    }
    if (i > 0) out += UNDERSCORE_SYMBOL;
    out += static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string StringExtension::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace) {
  // rfind would find an empty text at the end of `source` and so append `replace`; treating it as
  // not found prevents that. With "a.b.c", "." and "-" the place is 3 and the result "a.b-c".
  const std::size_t place = find.empty() ? std::string_view::npos : source.rfind(find);
  if (place == std::string_view::npos) return std::string(source);
  std::string out(source.substr(0, place));
  out += replace;
  out += source.substr(place + find.size());
  return out;
}

float StringExtension::ParseFloat(std::string_view str, float defaultValue) {
  float value = 0.0f;
  // The result of TryParse decides, so a text that reads as 0 gives 0 and not the default.
  return engine::NumberParser::TryParse(str, value) ? value : defaultValue;
}

int StringExtension::ParseInt(std::string_view str, int defaultValue) {
  int value = 0;
  return engine::NumberParser::TryParse(str, value) ? value : defaultValue;
}

std::uint16_t StringExtension::ParseUShort(std::string_view str, std::uint16_t defaultValue) {
  std::uint16_t value = 0;
  return engine::NumberParser::TryParse(str, value) ? value : defaultValue;
}

int StringExtension::IndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
  // Calling an empty std::function would throw, so it counts as no match.
  if (!predicate) return -1;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (predicate(s[i])) return static_cast<int>(i);
  return -1;
}

int StringExtension::LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
  if (!predicate) return -1;
  // `i` stays one above the index tested, because an unsigned counter can't go below 0 to end the
  // loop; an empty text skips it.
  for (std::size_t i = s.size(); i > 0; --i)
    if (predicate(s[i - 1])) return static_cast<int>(i - 1);
  return -1;
}

}  // namespace tapfit
