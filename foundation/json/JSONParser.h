#pragma once
// JSON text read as the type the caller asks for, straight into typed memory through the reflection
// registry (no intermediate tree, except for the general object type).
//
// - An object becomes an instance of a reflected class (each member whose name is a public field, and
//   whose value reads as exactly that field's type, is assigned; other members are read and dropped;
//   a malformed member makes the whole object none), a typed map (keys converted from their text),
//   or, for the general object type engine::Variant, a VariantDict. A dictionary read as a general
//   object whose "__type" names a converter (Json::JsonConvertersString) is replaced by the
//   converter's value. Targets with a converter (date-time, curve, key frame) are read as such a
//   dictionary; an untagged one is handed to the target type's own converter, so key frames, written
//   without a tag, read back.
// - An array becomes a std::vector, a std::array of exactly its length, or a VariantList. An element
//   that does not read as the element type takes the element's default value, keeping the positions.
//   A map entry whose value does not read is left out.
// - A string becomes a std::string, an enumeration value by its exact name (an unknown name throws
//   engine::FormatError), a GUID (text that is not one throws engine::FormatError), or a char when it
//   is a single UTF-16 unit.
// - A number is parsed for the target: integers of every width with that type's parser, floats and
//   doubles in the invariant culture, enumerations from their integer value; a word that does not
//   parse, or does not fit, gives 0. For the general object type a number with '.' or an exponent is a
//   double, any other an Int64 (a UInt64, or a double, when it does not fit; 0 when it does not parse).
// - true/false become a bool; null, a bare word that is no literal, and a structural character where a
//   value should be read as none. None is never stored in a typed field (an optional keeps its value);
//   a Variant field takes it.
// - A value of another kind than the target (a string for a float field, an object for a list) does
//   not match: a field keeps its value, and Parse gives the value read as a general object instead.
//   Engine object references are never read.
// - Map keys may be numbers written without quotes, as the writer writes number keys; missing or
//   repeated commas between members and elements are let through; vertical tab and form feed count as
//   whitespace.
//
// Malformed text never throws: an unterminated string, a bad escape, a missing ':' or a truncated
// container reads as none where it occurs, and reading goes on from where the fault was found (so an
// enclosing container usually turns out malformed too); nesting deeper than MaxDepth makes the whole
// text none. The first fault is logged through the debug gate. Text after the first value is ignored.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class JSONParser {
 public:
  JSONParser() = delete;

  // The token kinds, numbered as the tokenizer's (engine::JsonToken); the end of the text reads as NONE.
  enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_LITERAL,  // `null`; the plain name is a C macro
  };

  // What a typed read gave.
  enum class Result : std::uint8_t {
    Assigned,  // the target holds the value read
    None,      // the value is none (null, malformed): the target was not set
    Mismatch,  // a value of another kind: the target was not set
  };

  // The characters besides whitespace that end a bare word.
  static constexpr std::string_view WORD_BREAK = "{}[],:\"";
  static constexpr std::size_t MaxDepth = 512;
  // The general object type.
  static const engine::TypeInfo& objectType();
  // Maps of any key and value type are generic dictionaries.
  static constexpr engine::TypeKind dictionaryType = engine::TypeKind::Map;
  // The dictionary from string to general object.
  static const engine::TypeInfo& defaultDictionaryType();

  // The first value of `text` read as `type`: a Variant holding the typed value (scalars and
  // enumerations as themselves, other types boxed), none when the value is none, or the value read as
  // a general object when it is of another kind. Types without a default instance (engine objects,
  // abstract classes) are read as a general object.
  static engine::Variant Parse(std::string_view text, const engine::TypeInfo& type);
  // The first value of `text` read into `instance`, an existing instance of `type`, which should be
  // freshly constructed: members missing from the text keep its values, and after None or Mismatch it
  // may hold part of the value. For the general object type a none value gives None.
  static Result ParseInto(std::string_view text, const engine::TypeInfo& type, void* instance);
};

}  // namespace tapfit
