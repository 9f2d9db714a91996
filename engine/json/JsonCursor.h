#pragma once
// A bounded tokenizer over JSON text: it classifies the next token, consumes words and strings, and never
// reads past the end of the view. It keeps no nesting state, so the readers built on it own the depth
// limit. Used by the strict reader (JsonReader.h) and by the system's lenient object reader.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The kinds of token, in this order: readers that number them rely on it. `None` is a bare word that is
// not a literal ("nul", "@"); `End` is the end of the text.
enum class JsonToken : std::uint8_t {
  None,
  CurlyOpen,
  CurlyClose,
  SquaredOpen,
  SquaredClose,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null,
  End,
};

// The whitespace between tokens: JSON's four characters, or for the system's lenient reader also vertical
// tab and form feed.
enum class JsonWhitespace : std::uint8_t {
  Json,     // space, tab, line feed, carriage return
  Lenient,  // those and vertical tab, form feed
};

enum class JsonStringStatus : std::uint8_t {
  Ok,
  BadEscape,         // an unknown escape or a \u without four hexadecimal digits
  ControlCharacter,  // a raw character below 32 (an error only for strict reads)
  Unterminated,      // the text ended before the closing quote
};

namespace detail {

// Per byte: its class bits, and the token it starts (None: a bare word starts here).
struct JsonCharTables {
  static constexpr std::uint8_t kSpace = 1;  // JSON whitespace
  static constexpr std::uint8_t kBreak = 2;
  static constexpr std::uint8_t kStringStop = 4;    // the quote, the backslash, control characters
  static constexpr std::uint8_t kLenientSpace = 8;  // vertical tab and form feed

  std::array<std::uint8_t, 256> classes{};
  std::array<JsonToken, 256> first{};
};

constexpr JsonCharTables MakeJsonCharTables() {
  JsonCharTables tables;
  for (char c : {' ', '\t', '\n', '\r'})
    tables.classes[static_cast<unsigned char>(c)] |= JsonCharTables::kSpace;
  for (char c : {'\v', '\f'})
    tables.classes[static_cast<unsigned char>(c)] |= JsonCharTables::kLenientSpace;
  for (char c : {'{', '}', '[', ']', ',', ':', '"'})
    tables.classes[static_cast<unsigned char>(c)] |= JsonCharTables::kBreak;
  for (int c = 0; c < 32; ++c)
    tables.classes[static_cast<std::size_t>(c)] |= JsonCharTables::kStringStop;
  tables.classes[static_cast<unsigned char>('"')] |= JsonCharTables::kStringStop;
  tables.classes[static_cast<unsigned char>('\\')] |= JsonCharTables::kStringStop;
  tables.first.fill(JsonToken::None);
  tables.first[static_cast<unsigned char>('{')] = JsonToken::CurlyOpen;
  tables.first[static_cast<unsigned char>('}')] = JsonToken::CurlyClose;
  tables.first[static_cast<unsigned char>('[')] = JsonToken::SquaredOpen;
  tables.first[static_cast<unsigned char>(']')] = JsonToken::SquaredClose;
  tables.first[static_cast<unsigned char>(':')] = JsonToken::Colon;
  tables.first[static_cast<unsigned char>(',')] = JsonToken::Comma;
  tables.first[static_cast<unsigned char>('"')] = JsonToken::String;
  tables.first[static_cast<unsigned char>('-')] = JsonToken::Number;
  for (char c = '0'; c <= '9'; ++c)
    tables.first[static_cast<unsigned char>(c)] = JsonToken::Number;
  return tables;
}

inline constexpr JsonCharTables kJsonCharTables = MakeJsonCharTables();

}  // namespace detail

class JsonCursor {
 public:
  // The characters besides whitespace that end a bare word.
  static constexpr std::string_view kWordBreak = "{}[],:\"";

  JsonCursor() = default;
  explicit JsonCursor(std::string_view text, JsonWhitespace whitespace = JsonWhitespace::Json)
      : begin_(text.data()),
        cur_(text.data()),
        end_(text.data() + text.size()),
        space_(whitespace == JsonWhitespace::Json
                   ? detail::JsonCharTables::kSpace
                   : detail::JsonCharTables::kSpace | detail::JsonCharTables::kLenientSpace) {}

  // Skips whitespace and tells what comes next without consuming it.
  JsonToken Peek() {
    while (cur_ < end_ && (ClassOf(*cur_) & detail::JsonCharTables::kSpace))
      ++cur_;
    if (cur_ >= end_) return JsonToken::End;
    const JsonToken token = detail::kJsonCharTables.first[static_cast<unsigned char>(*cur_)];
    return token == JsonToken::None ? PeekOther() : token;
  }
  // Consumes one character: the single-character token that Peek reported.
  void Advance() {
    if (cur_ < end_) ++cur_;
  }
  // Consumes the bare word at the cursor (a number, a literal or garbage) up to whitespace, a word-break
  // character or the end; empty when the cursor is at one of those.
  std::string_view ReadWord() {
    // Scanned with locals, which stay in registers over the loop.
    const std::uint8_t stop = space_ | detail::JsonCharTables::kBreak;
    const char* p = cur_;
    while (p < end_ && !(ClassOf(*p) & stop))
      ++p;
    const std::string_view word(cur_, static_cast<std::size_t>(p - cur_));
    cur_ = p;
    return word;
  }

  // Consumes the string token at the cursor (the cursor is on its opening quote). On Ok, `text` views the
  // source when the string had no escapes, otherwise `scratch`, which holds it unescaped as UTF-8:
  // \uXXXX escapes of a surrogate pair combine into one character, and a lone surrogate becomes U+FFFD.
  // With `strict`, a raw control character stops the read with ControlCharacter. After BadEscape and
  // ControlCharacter the cursor is past the closing quote (when there is one) and ErrorOffset() points at
  // the fault; after Unterminated it is at the end.
  JsonStringStatus ReadString(std::string_view& text, std::string& scratch, bool strict = false);
  // Consumes a string token without decoding it; false when it is unterminated.
  bool SkipString();

  bool AtEnd() const { return cur_ >= end_; }
  void SkipToEnd() { cur_ = end_; }
  std::size_t Offset() const { return static_cast<std::size_t>(cur_ - begin_); }
  std::size_t ErrorOffset() const { return errorOffset_; }
  std::string_view Text() const { return std::string_view(begin_, static_cast<std::size_t>(end_ - begin_)); }

  // Whitespace as this cursor takes it.
  bool IsWhitespace(char c) const { return (ClassOf(c) & space_) != 0; }
  static bool IsWordBreak(char c) { return (ClassOf(c) & detail::JsonCharTables::kBreak) != 0; }

 private:
  static std::uint8_t ClassOf(char c) {
    return detail::kJsonCharTables.classes[static_cast<unsigned char>(c)];
  }
  // Peek past a character that starts no token: lenient whitespace, or a bare word (a literal or None).
  // Off the common path, so that JSON whitespace is tested against a constant.
  JsonToken PeekOther();
  JsonStringStatus Unescape(const char* run, std::string& scratch, bool strict);
  JsonStringStatus Fail(JsonStringStatus status, const char* at);

  const char* begin_ = nullptr;
  const char* cur_ = nullptr;
  const char* end_ = nullptr;
  std::size_t errorOffset_ = 0;
  std::uint8_t space_ = detail::JsonCharTables::kSpace;  // the class bits that count as whitespace
};

}  // namespace engine
