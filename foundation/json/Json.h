#pragma once
// The JSON module's entry points and its two converter registries. Writing follows the runtime type
// of each value (JSONSerializer), reading the type asked for (JSONParser).
//
// Deserialize<T> gives none for none (or empty) text and for text whose value is none, such as
// malformed text; it throws engine::InvalidOperationError when the value read cannot be a T (an array
// asked as a class), and passes on the engine::FormatError of a value that had to be converted and
// could not (an unknown enumeration name, a map key of the wrong form).

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Variant.h"
#include "foundation/json/JSONCustomConverter.h"
#include "foundation/json/JSONParser.h"
#include "foundation/json/JSONSerializer.h"

namespace tapfit {

class Json {
 public:
  Json() = delete;

  using ConvertersByType = engine::OrderedMap<const engine::TypeInfo*, const JSONCustomConverter*>;
  using ConvertersByTag = engine::OrderedMap<std::string, const JSONCustomConverter*>;

  // Date-time, animation curve, key frame, in that order; made on first use, never changed.
  static const ConvertersByType& JsonConverters();
  // "DateTime", "AnimationCurve", "Keyframe": the same converters by the tag of their dictionaries.
  static const ConvertersByTag& JsonConvertersString();
  // The converter for exactly `type`, or nullptr.
  static const JSONCustomConverter* ConverterFor(const engine::TypeInfo& type);
  // The converter registered for `typeTag`, or nullptr.
  static const JSONCustomConverter* ConverterForTag(std::string_view typeTag);

  template <class T>
  static std::optional<T> Deserialize(std::string_view json) {
    std::optional<T> result(std::in_place);
    switch (JSONParser::ParseInto(json, engine::TypeOf<T>(), &*result)) {
      case JSONParser::Result::Assigned:
        return result;
      case JSONParser::Result::None:
        return std::nullopt;
      case JSONParser::Result::Mismatch:
        break;
    }
    throw engine::InvalidOperationError("The JSON value is not a " + engine::TypeOf<T>().fullName + ".");
  }
  // The text's first value read as `type` (see JSONParser::Parse); none for empty text.
  static engine::Variant Deserialize(std::string_view json, const engine::TypeInfo& type);

  template <class T>
  static std::string Serialize(const T& obj) {
    return JSONSerializer::Serialize(obj);
  }
};

}  // namespace tapfit
