/*
 * Sorts values by runtime type into one of a few kinds and keeps each in the member field of that
 * kind. A type is looked up through TypeDict in one static table, and the resulting parameterType
 * then steers both SetValue and Value through matching switches. The kind therefore has to be set
 * before a value is stored, which is the order the value constructor follows. A type without a
 * kind throws, while a value that doesn't fit the current kind is only logged.
 */
#include "util/serialization/SerializedValue.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

struct TypeKindEntry {
  const engine::TypeInfo* type;
  SerializedType kind;
};

// The table is built on the first call. A new row needs the 8 raised in both places, and a new
// kind also needs a case in Value and in SetValue.
const std::array<TypeKindEntry, 8>& ExactTypes() {
  static const std::array<TypeKindEntry, 8> entries = {{
      {&engine::TypeOf<bool>(), SerializedType::Boolean},
      {&engine::TypeOf<std::int32_t>(), SerializedType::Integer},
      {&engine::TypeOf<float>(), SerializedType::Float},
      {&engine::TypeOf<std::string>(), SerializedType::String},
      {&engine::TypeOf<engine::Object>(), SerializedType::ObjectReference},
      {&engine::TypeOf<engine::Ref<engine::Object>>(), SerializedType::ObjectReference},
      {&engine::TypeOf<engine::Vector2>(), SerializedType::Vector2},
      {&engine::TypeOf<engine::Vector3>(), SerializedType::Vector3},
  }};
  return entries;
}

// An enumeration value is kept as its number, as an Integer field holds it.
bool EnumNumber(const engine::Variant& value, std::int32_t& out) {
  // `out` is written only when the variant holds an enumeration, so the caller can pass the member
  // field itself.
  const engine::EnumValue* held = value.TryGet<engine::EnumValue>();
  if (!held) return false;
  out = static_cast<std::int32_t>(held->value);
  return true;
}

// The type of `field` selects the conversion; `kind` serves only the log text.
template <class T>
void Store(const engine::Variant& value, T& field, SerializedType kind) {
  if (value.To(field)) return;
  CustomDebug::LogError("SerializedValue can't keep " + value.ToString() + " as " + engine::EnumName(kind));
}

}  // namespace

SerializedType SerializedValue::TypeDict::at(const engine::TypeInfo& type) const {
  SerializedType kind{};
  if (!TryGetValue(type, kind))
    throw std::out_of_range("SerializedValue has no kind for the type " + type.fullName + ".");
  return kind;
}

bool SerializedValue::TypeDict::TryGetValue(const engine::TypeInfo& type, SerializedType& kind) const {
  // Enumerations stand for the general enumeration type, which is what the table lists.
  if (type.kind == engine::TypeKind::Enum) {
    kind = SerializedType::Integer;
    return true;
  }
  for (const TypeKindEntry& entry : ExactTypes()) {
    // Types match by the address of their TypeInfo, so a class derived from engine::Object doesn't
    // match the engine::Object row.
    if (entry.type == &type) {
      kind = entry.kind;
      return true;
    }
  }
  // On a miss `kind` keeps what the caller put in it.
  return false;
}

const SerializedValue::TypeDict& SerializedValue::typeDict() {
  static const TypeDict table;
  return table;
}

SerializedValue::SerializedValue(const engine::Variant& value, std::string name, VariantTag)
    : parameterName(std::move(name)) {
  const engine::TypeInfo* type = value.Type();
  // A none value has no type to look up, so it is turned away before the dereference below.
  if (!type) throw std::out_of_range("SerializedValue has no kind for a none value.");
  // SetValue switches on parameterType, so the kind comes first: 2.5f gives Float, and the value
  // then lands in floatValue.
  parameterType = typeDict().at(*type);
  SetValue(value);
}

SerializedValue::SerializedValue(const engine::TypeInfo& pType, std::string name)
    : parameterType(typeDict().at(pType)), parameterName(std::move(name)) {}

void SerializedValue::SetParameterType(const engine::TypeInfo& pType) {
  // The lookup throws before the assignment. The value fields aren't cleared: after a change from
  // Float to Integer, Value returns whatever intValue last held, 0 if nothing was stored.
  parameterType = typeDict().at(pType);
}

engine::Variant SerializedValue::Value() const {
  switch (parameterType) {
    case SerializedType::Boolean:
      return boolValue;
    case SerializedType::Integer:
      return intValue;
    case SerializedType::Float:
      return floatValue;
    case SerializedType::String:
      return stringValue;
    case SerializedType::ObjectReference:
      return objectValue;
    case SerializedType::Vector2:
      return engine::Variant::From(vector2Value);
    case SerializedType::Vector3:
      return engine::Variant::From(vector3Value);
    default:
      return {};
  }
}

void SerializedValue::SetValue(const engine::Variant& value) {
  switch (parameterType) {
    case SerializedType::Boolean:
      Store(value, boolValue, parameterType);
      return;
    case SerializedType::Integer:
      // Enumerations are tried first and return here; other values go on to Store, which logs a
      // mismatch.
      if (EnumNumber(value, intValue)) return;
      Store(value, intValue, parameterType);
      return;
    case SerializedType::Float:
      Store(value, floatValue, parameterType);
      return;
    case SerializedType::String:
      Store(value, stringValue, parameterType);
      return;
    case SerializedType::ObjectReference:
      Store(value, objectValue, parameterType);
      return;
    case SerializedType::Vector2:
      Store(value, vector2Value, parameterType);
      return;
    case SerializedType::Vector3:
      Store(value, vector3Value, parameterType);
      return;
    // A kind without a field, or the initial 0, drops the value without a log line.
    default:
      return;
  }
}

}  // namespace tapfit
