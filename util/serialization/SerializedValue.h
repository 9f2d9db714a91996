#pragma once
// A typed value slot for editor data: one of a few kinds of value, kept in the field of its kind, with a
// name. The kind comes from the value's runtime type through typeDict.
//
//   SerializedValue speed(2.5f, "speed");   // parameterType Float, floatValue 2.5
//   speed.Value()                           // Variant 2.5f

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"
#include "util/serialization/SerializedType.h"

namespace tapfit {

class SerializedValue {
 public:
  // The kind of each runtime type: bool, 32-bit int, float, std::string, the engine's base object
  // (engine::Object, and Ref<engine::Object>, which is how a Variant holds any engine object), Vector2 and
  // Vector3 by their exact type, and every enumeration as Integer. Any other type has no kind.
  class TypeDict {
   public:
    // Throws std::out_of_range for a type not in the table.
    SerializedType at(const engine::TypeInfo& type) const;
    bool TryGetValue(const engine::TypeInfo& type, SerializedType& kind) const;
  };
  static const TypeDict& typeDict();

  SerializedValue() = default;
  // Kind from the value's runtime type, then the value stored. Throws std::out_of_range when the type has
  // no kind.
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, engine::TypeInfo>)
      SerializedValue(const T& value, std::string name)
      : SerializedValue(engine::Variant::From(value), std::move(name), VariantTag{}) {}
  // Kind from `pType`, no value. Throws std::out_of_range when the type has no kind.
  SerializedValue(const engine::TypeInfo& pType, std::string name);

  // Throws std::out_of_range when the type has no kind, leaving the kind as it was.
  void SetParameterType(const engine::TypeInfo& pType);

  // The value of the field of parameterType (Vector2 and Vector3 boxed); none for the kinds without a
  // field.
  engine::Variant Value() const;
  // Stores the value in the field of parameterType; the kinds without a field store nothing. A value
  // that is not of the kind's type (an int for a Float) is logged and not stored; an enumeration value
  // counts as an Integer.
  void SetValue(const engine::Variant& value);

  bool boolValue = false;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  engine::Ref<engine::Object> objectValue;
  engine::Vector2 vector2Value;
  engine::Vector3 vector3Value;
  SerializedType parameterType{};  // 0 until a kind is given: no field, like the kinds above Vector3
  std::string parameterName;

 private:
  struct VariantTag {};
  SerializedValue(const engine::Variant& value, std::string name, VariantTag);

  REFLECT(SerializedValue, FIELD(boolValue), FIELD(intValue), FIELD(floatValue), FIELD(stringValue),
          FIELD(objectValue), FIELD(vector2Value), FIELD(vector3Value), FIELD(parameterType),
          FIELD(parameterName))
};

}  // namespace tapfit
