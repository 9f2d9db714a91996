#pragma once
// Compact JSON text of a value, driven by its runtime type: converters first (date-times, curves, key
// frames), then none as null, strings quoted, booleans, lists and arrays, maps (keys written as values,
// so a string key is quoted and a number key is not), chars as one-character strings, floats and
// doubles as round-trip text, integers as digits, enumerations as their numbers (or quoted names while
// SerializeEnumAsString is set), GUIDs quoted, and any other class as its public fields in declaration
// order, leaving out fields whose value is none (empty optional, pointer or reference, none Variant).
// A polymorphic value, or a pointer to a polymorphic base, writes the fields of the instance's own type.
// Opaque values with no converter (a time span) have no public fields and write as {}.
//
// Nesting deeper than MaxDepth (a pointer cycle) is written as null, with a log line.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class JSONSerializer {
 public:
  static constexpr std::size_t MaxDepth = 512;

  // Enumerations as quoted names for the next write only: every write sets it back to false.
  static bool SerializeEnumAsString() { return serializeEnumAsString_; }
  static void SetSerializeEnumAsString(bool value) { serializeEnumAsString_ = value; }

  template <class T>
  static std::string Serialize(const T& value) {
    if constexpr (std::is_same_v<T, engine::Variant>) {
      return Serialize(engine::TypeOf<engine::Variant>(), &value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                         !std::is_same_v<T, std::string>) {
      const std::string text(value);
      return Serialize(engine::TypeOf<std::string>(), &text);
    } else if constexpr (std::is_polymorphic_v<T>) {
      // Written as what it really is: a Bird passed as an Animal writes the Bird's fields.
      const engine::TypeInfo* actual = engine::TypeRegistry::FindByTypeIndex(typeid(value));
      if (actual && actual != &engine::TypeOf<T>() && actual->IsAssignableTo(engine::TypeOf<T>()))
        return Serialize(*actual, dynamic_cast<const void*>(&value));
      return Serialize(engine::TypeOf<T>(), &value);
    } else {
      return Serialize(engine::TypeOf<T>(), &value);
    }
  }
  // `value` points to an instance of `type`.
  static std::string Serialize(const engine::TypeInfo& type, const void* value);
  // The same text appended to `out`.
  static void SerializeTo(std::string& out, const engine::TypeInfo& type, const void* value);

 private:
  JSONSerializer(std::string& builder, bool enumAsString) : builder_(builder), enumAsString_(enumAsString) {}

  void SerializeValue(const engine::TypeInfo& type, const void* value);
  void SerializeVariant(const engine::Variant& value);
  void SerializeObject(const engine::TypeInfo& type, const void* object);
  void SerializeArray(const engine::TypeInfo& type, const void* array);
  void SerializeMap(const engine::TypeInfo& type, const void* map);
  void SerializeDictionary(const engine::VariantDict& dict);
  void SerializeList(const engine::VariantList& list);
  void SerializeEnum(const engine::TypeInfo& type, std::int64_t value);
  void SerializeReference(engine::Object* object);
  void SerializeOpaque(const engine::TypeInfo& type, const void* value);
  bool Enter();

  static inline bool serializeEnumAsString_ = false;

  std::string& builder_;
  const bool enumAsString_;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace tapfit
