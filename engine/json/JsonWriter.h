#pragma once
// A plain-data engine::Variant tree to compact JSON text, the counterpart of JsonReader for files and
// traces the engine writes: none as null, booleans, numbers (integers as digits, floating values as
// round-trip text; NaN and infinities, which JSON cannot hold, as null), chars and strings quoted (see
// AppendQuoted), lists as arrays, dictionaries as objects in their order. An enumeration value is
// written as its number. Values that are not plain data (boxed instances, engine object references)
// are written as null.

#include <string>

#include "engine/reflect/Variant.h"

namespace engine {

class JsonWriter {
 public:
  JsonWriter() = delete;

  static std::string Write(const Variant& value);
  static void AppendTo(std::string& out, const Variant& value);
};

}  // namespace engine
