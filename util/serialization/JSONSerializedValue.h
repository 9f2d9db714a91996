#pragma once
// A value of any reflected type kept as its JSON text and the full name of its type, for editor data that
// the engine's own serialisation cannot hold. The stored fields are `json` and `type`; the value itself
// lives only in memory.
//
// Whoever writes the record calls OnBeforeSerialize first, and whoever has read it calls
// OnAfterDeserialize (the resource loader and template writer do not call hooks of their own yet):
//
//   record.OnBeforeSerialize();                        // json refreshed from the value
//   ... store record.json and record.type, read them back into `loaded` ...
//   loaded.OnAfterDeserialize();                       // loaded.Value() is the value again

#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class JSONSerializedValue {
 public:
  const engine::Variant& Value() const { return _value; }
  // Keeps the value and refreshes `type` (its type's full name, empty for none) and `json` (its text).
  void SetValue(engine::Variant value);

  // Refreshes `json` from the value, when there is one.
  void OnBeforeSerialize();
  // When `json` is not empty: reads it as the type named by `type` (the general object type when `type`
  // is empty) and keeps the result through SetValue. A type name that names no type, or text that does
  // not read, is logged and leaves `json` and `type` as they were, with no value.
  void OnAfterDeserialize();

  // The type of a stored type name: by full name first, then by simple name when exactly one type has
  // it; the general object type for an empty name; nullptr when unknown. Container types (List<int>) are
  // known once some code has used them, which the code that reads the value normally has.
  static const engine::TypeInfo* ResolveType(std::string_view typeName);

  std::string json;
  std::string type;

 private:
  engine::Variant _value;  // not stored

  REFLECT(JSONSerializedValue, FIELD(json), FIELD(type))
};

}  // namespace tapfit
