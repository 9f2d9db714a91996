#pragma once
// One field's value as JSON text, replayable onto another object of a type that has the field.

#include <string>

#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeInfo.h"

namespace tapfit {

class SerializedField {
 public:
  // Finds `field` deep in the object's runtime type and assigns `jsonValue` read as the field's type,
  // only when it reads as exactly that type (none never counts). Nothing for a null object or an unknown
  // field.
  void ApplyValue(engine::Object* obj) const;
  // The same for `instance`, an instance of `type` that is not an engine object.
  void ApplyValue(const engine::TypeInfo& type, void* instance) const;

  std::string field;
  std::string jsonValue;

  REFLECT(SerializedField, FIELD(field), FIELD(jsonValue))
};

}  // namespace tapfit
