#pragma once
// Strict JSON text (RFC 8259) to an engine::Variant tree, for asset files and other data the engine
// reads: objects become VariantDict (member order kept; a repeated name keeps its first place and its
// last value), arrays VariantList, strings std::string (UTF-8), true/false bool, null none. A number
// without fraction or exponent is an Int64, or a UInt64 when only that holds it, or a Double beyond
// both; any other number is a Double.
//
//   engine::Variant value;
//   engine::JsonError error;
//   if (!engine::JsonReader::TryParse(text, value, error)) Log::Error(file + ": " + error.ToString());
//
// Faults are reported, never thrown by TryParse: bad syntax, bad escapes, raw control characters in a
// string, numbers beyond a double's range, nesting deeper than the limit, data after the value. The
// reader never reads past the text and never recurses beyond the limit. A UTF-8 byte order mark at the
// start is skipped. Strings are not checked for well-formed UTF-8; \u escapes are decoded, a lone
// surrogate becoming U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/reflect/Variant.h"

namespace engine {

struct JsonError {
  std::string message;     // "expected ':' after a member name"
  std::size_t offset = 0;  // bytes from the start of the text
  std::size_t line = 1;    // 1-based
  std::size_t column = 1;  // 1-based, in bytes

  // "line 3, column 14: expected ':' after a member name"
  std::string ToString() const;
};

struct JsonReadOptions {
  std::size_t maxDepth = 256;      // nested arrays and objects
  bool allowTrailingData = false;  // whether text may follow the value
};

class JsonReader {
 public:
  JsonReader() = delete;

  // `value` is set only on success.
  static bool TryParse(std::string_view text, Variant& value, JsonError& error,
                       const JsonReadOptions& options = {});
  // Throws FormatError with the error's text.
  static Variant Parse(std::string_view text, const JsonReadOptions& options = {});
};

}  // namespace engine
