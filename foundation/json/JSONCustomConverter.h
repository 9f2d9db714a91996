#pragma once
// A converter for a type whose public fields do not carry its data: it turns a value into a
// string-keyed dictionary for writing and rebuilds the value from such a dictionary when reading.
// Converters are found by exact type (Json::JsonConverters) and by the "__type" tag of a dictionary
// (Json::JsonConvertersString).

#include <string_view>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class JSONCustomConverter {
 public:
  virtual ~JSONCustomConverter() = default;

  // Whether this converter makes values of `type`.
  virtual bool IsCanBeDeserialized(const engine::TypeInfo& type) const = 0;
  // Whether this converter reads dictionaries tagged with `typeTag`.
  virtual bool IsCanBeDeserialized(std::string_view typeTag) const = 0;

  // The dictionary that stands for `obj`, a value of the converter's type.
  virtual engine::VariantDict Serialize(const engine::Variant& obj) const = 0;
  // The value rebuilt from `obj`, a dictionary as Serialize makes it; none when `obj` is not one.
  // Throws engine::FormatError when the dictionary holds data that cannot become the value.
  virtual engine::Variant Deserialize(const engine::Variant& obj) const = 0;
};

}  // namespace tapfit
