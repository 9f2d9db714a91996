#pragma once
// A bounded tokenizer over JSON text: it classifies the next token, consumes words and strings, and never
// reads past the end of the view. It keeps no nesting state, so the readers built on it own the depth
// limit. Used by the strict reader (JsonReader.h) and by the system's lenient object reader.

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

enum class JsonStringStatus : std::uint8_t {
  Ok,
  BadEscape,         // an unknown escape or a \u without four hexadecimal digits
  ControlCharacter,  // a raw character below 32 (an error only for strict reads)
  Unterminated,      // the text ended before the closing quote
};

class JsonCursor {
 public:
  // The characters besides whitespace that end a bare word.
  static constexpr std::string_view kWordBreak = "{}[],:\"";

  JsonCursor() = default;
  explicit JsonCursor(std::string_view text)
      : begin_(text.data()), cur_(text.data()), end_(text.data() + text.size()) {}

  // Skips whitespace and tells what comes next without consuming it.
  JsonToken Peek();
  // Consumes one character: the single-character token that Peek reported.
  void Advance() {
    if (cur_ < end_) ++cur_;
  }
  // Consumes the bare word at the cursor (a number, a literal or garbage) up to whitespace, a word-break
  // character or the end; empty when the cursor is at one of those.
  std::string_view ReadWord();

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

  static bool IsWhitespace(char c);
  static bool IsWordBreak(char c);

 private:
  void SkipWhitespace();
  JsonStringStatus Unescape(const char* run, std::string& scratch, bool strict);
  JsonStringStatus Fail(JsonStringStatus status, const char* at);

  const char* begin_ = nullptr;
  const char* cur_ = nullptr;
  const char* end_ = nullptr;
  std::size_t errorOffset_ = 0;
};

}  // namespace engine
