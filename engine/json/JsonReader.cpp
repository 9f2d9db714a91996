/*
 * Parses JSON text strictly into a Variant tree by recursive descent. Value looks at the next
 * token and hands over to Object, Array, String or Number, and the containers call Value again for
 * their contents. Children are gathered in buffers chosen by nesting level, then taken out as one
 * finished container. The first error fills the JsonError and every caller passes the false result
 * straight up, so parsing never resumes after a fault.
 */
#include "engine/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/detail/VariantTreeBuffers.h"
#include "engine/text/NumberParser.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view word, bool& integral) {
  std::size_t i = 0;
  const std::size_t n = word.size();
  // Consumes a run of digits and tells whether there was at least one, which is what rejects "-",
  // "1." and "1e".
  auto digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(word[i]))
      ++i;
    return i > start;
  };
  if (i < n && word[i] == '-') ++i;
  // A leading zero must stand alone: for "012" the scan stops after the 0, and the length check at
  // the end rejects the word.
  if (i < n && word[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  // Means something only when the function returns true. A fraction or an exponent clears it, so
  // "1.0" and "1e2" are not integral.
  integral = true;
  if (i < n && word[i] == '.') {
    ++i;
    if (!digits()) return false;
    integral = false;
  }
  if (i < n && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < n && (word[i] == '+' || word[i] == '-')) ++i;
    if (!digits()) return false;
    integral = false;
  }
  return i == n;
}

// A word as it may appear in a message: short, and only printable ASCII.
std::string Quoted(std::string_view word) {
  constexpr std::size_t kMax = 24;
  std::string text = "'";
  for (std::size_t i = 0; i < word.size() && i < kMax; ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    text += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
  }
  if (word.size() > kMax) text += "...";
  return text + "'";
}

class StrictReader {
 public:
  StrictReader(std::string_view text, const JsonReadOptions& options, JsonError& error)
      : text_(text), cursor_(text, JsonWhitespace::Json), options_(options), error_(error) {}

  bool Run(Variant& out) {
    // The mark is skipped by the cursor but stays in text_, so offsets count its three bytes: an
    // error right after it is at column 4.
    if (text_.starts_with(kByteOrderMark)) {
      for (std::size_t i = 0; i < kByteOrderMark.size(); ++i)
        cursor_.Advance();
    }
    // Parsed into a local first, so the caller's value is unchanged when parsing fails.
    Variant value;
    if (!Value(value)) return false;
    if (!options_.allowTrailingData && cursor_.Peek() != JsonToken::End)
      return Fail("unexpected data after the value", cursor_.Offset());
    out = std::move(value);
    return true;
  }

 private:
  bool Value(Variant& out) {
    const JsonToken token = cursor_.Peek();
    // Taken after Peek, which skips whitespace, so that it points at the token itself; ReadWord
    // below moves the cursor on.
    const std::size_t at = cursor_.Offset();
    switch (token) {
      case JsonToken::CurlyOpen:
        return Object(out);
      case JsonToken::SquaredOpen:
        return Array(out);
      case JsonToken::String: {
        std::string_view text;
        if (!String(text)) return false;
        out.Emplace<std::string>(text);
        return true;
      }
      case JsonToken::Number:
        return Number(out);
      case JsonToken::True:
        cursor_.ReadWord();
        out = Variant(true);
        return true;
      case JsonToken::False:
        cursor_.ReadWord();
        out = Variant(false);
        return true;
      case JsonToken::Null:
        cursor_.ReadWord();
        out = Variant();
        return true;
      case JsonToken::End:
        return Fail("unexpected end of text", cursor_.Offset());
      case JsonToken::None:
        return Fail("unexpected word " + Quoted(cursor_.ReadWord()), at);
      // A closing bracket, colon or comma where a value should start. "[1,]" ends here, with ']'
      // at offset 3.
      default:
        return Fail("unexpected " + Quoted(cursor_.Text().substr(at, 1)), at);
    }
  }

  // Enters a container: its buffer level is depth_ - 1 until the matching --depth_.
  bool Enter() {
    // With maxDepth 2, "[[1]]" passes and "[[[1]]]" fails at offset 2. The limit also bounds the
    // recursion, and so the stack used.
    if (++depth_ <= options_.maxDepth) return true;
    return Fail("nesting deeper than " + std::to_string(options_.maxDepth) + " levels", cursor_.Offset());
  }

  bool Object(Variant& out) {
    if (!Enter()) return false;
    cursor_.Advance();
    // Containers nested in this one use higher levels, so they don't disturb its members. Siblings
    // share a level in turn, each taken out before the next begins.
    const std::size_t level = depth_ - 1;
    buffers_.BeginObject(level);
    if (cursor_.Peek() == JsonToken::CurlyClose) {
      cursor_.Advance();
    } else {
      while (true) {
        // Also reached after a comma, so "{\"a\":1,}" fails here: the empty form is accepted only
        // directly after the opening brace.
        if (cursor_.Peek() != JsonToken::String) return Fail("expected a member name", cursor_.Offset());
        std::string_view key;
        if (!String(key)) return false;
        if (cursor_.Peek() != JsonToken::Colon)
          return Fail("expected ':' after a member name", cursor_.Offset());
        cursor_.Advance();
        // The key may view scratch_, which reading the value can overwrite, so it goes to
        // AddMember before Value runs. The value is then parsed straight into the new member's
        // slot.
        if (!Value(buffers_.AddMember(level, key))) return false;
        const JsonToken next = cursor_.Peek();
        if (next == JsonToken::Comma) {
          cursor_.Advance();
          continue;
        }
        if (next == JsonToken::CurlyClose) {
          cursor_.Advance();
          break;
        }
        return Fail("expected ',' or '}' after a member", cursor_.Offset());
      }
    }
    out = Variant(buffers_.TakeObject(level));
    // Error returns skip this step, which does no harm because a failure ends the whole run and
    // the reader is not used again.
    --depth_;
    return true;
  }

  bool Array(Variant& out) {
    if (!Enter()) return false;
    cursor_.Advance();
    const std::size_t level = depth_ - 1;
    buffers_.BeginArray(level);
    if (cursor_.Peek() == JsonToken::SquaredClose) {
      cursor_.Advance();
    } else {
      while (true) {
        // After a comma an element is required, so a trailing comma fails inside Value.
        if (!Value(buffers_.AddElement(level))) return false;
        const JsonToken next = cursor_.Peek();
        if (next == JsonToken::Comma) {
          cursor_.Advance();
          continue;
        }
        if (next == JsonToken::SquaredClose) {
          cursor_.Advance();
          break;
        }
        return Fail("expected ',' or ']' after an element", cursor_.Offset());
      }
    }
    out = Variant(buffers_.TakeArray(level));
    --depth_;
    return true;
  }

  // `out` views the text or the scratch buffer: use it before the next read.
  bool String(std::string_view& out) {
    // The opening quote, reported for an unterminated string, since the cursor records no error
    // offset in that case.
    const std::size_t at = cursor_.Offset();
    switch (cursor_.ReadString(out, scratch_, true)) {
      case JsonStringStatus::Ok:
        return true;
      case JsonStringStatus::BadEscape:
        return Fail("bad escape in a string", cursor_.ErrorOffset());
      case JsonStringStatus::ControlCharacter:
        return Fail("control character in a string", cursor_.ErrorOffset());
      case JsonStringStatus::Unterminated:
        break;
    }
    return Fail("unterminated string", at);
  }

  // The word runs up to whitespace or a structural character, so "12abc" is rejected whole instead
  // of being read as 12.
  bool Number(Variant& out) {
    const std::size_t at = cursor_.Offset();
    const std::string_view word = cursor_.ReadWord();
    bool integral = false;
    if (!IsJsonNumber(word, integral)) return Fail("bad number " + Quoted(word), at);
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // Tries the narrowest fit first: 9223372036854775807 becomes a signed integer,
    // 9223372036854775808 an unsigned one, and 18446744073709551616 falls through to double. So
    // does a negative number below the signed range, as the unsigned read accepts no minus sign.
    if (integral) {
      std::int64_t signedValue = 0;
      if (std::from_chars(first, last, signedValue).ec == std::errc()) {
        out.Emplace<std::int64_t>(signedValue);
        return true;
      }
      std::uint64_t unsignedValue = 0;
      if (std::from_chars(first, last, unsignedValue).ec == std::errc()) {
        out.Emplace<std::uint64_t>(unsignedValue);
        return true;
      }
    }
    double value = 0;
    // from_chars reads the JSON grammar exactly; the culture parser settles what it calls out of range
    // (an underflow reads as zero there).
    if (std::from_chars(first, last, value).ec == std::errc()) {
      out.Emplace<double>(value);
      return true;
    }
    // Infinity counts as a failure too, so a number too large for a double is an error and never a
    // stored infinity.
    if (!NumberParser::TryParse(word, NumberStyles::Float, Culture::Invariant(), value) || std::isinf(value))
      return Fail("number out of range " + Quoted(word), at);
    out.Emplace<double>(value);
    return true;
  }

  bool Fail(std::string message, std::size_t offset) {
    error_.message = std::move(message);
    error_.offset = offset;
    error_.line = 1;
    error_.column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++error_.line;
        error_.column = 1;
      } else {
        ++error_.column;
      }
    }
    return false;
  }

  std::string_view text_;
  JsonCursor cursor_;
  const JsonReadOptions& options_;
  JsonError& error_;
  // Shared by all strings of the run; each string with escapes replaces what the previous one
  // left.
  std::string scratch_;
  detail::VariantTreeBuffers buffers_;
  std::size_t depth_ = 0;
};

}  // namespace

std::string JsonError::ToString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

// On success the error is left as it was, so only the return value tells the outcome.
bool JsonReader::TryParse(std::string_view text, Variant& value, JsonError& error,
                          const JsonReadOptions& options) {
  return StrictReader(text, options, error).Run(value);
}

Variant JsonReader::Parse(std::string_view text, const JsonReadOptions& options) {
  Variant value;
  JsonError error;
  if (!TryParse(text, value, error, options)) throw FormatError("JSON " + error.ToString());
  return value;
}

}  // namespace engine
