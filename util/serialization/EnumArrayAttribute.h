#pragma once
// Marks an array field whose entries editor tooling labels with the values of an enumeration.
// Data only: read by editor tooling.

#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/Attribute.h"
#include "engine/reflect/Reflect.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class EnumArrayAttribute {
 public:
  static constexpr AttributeKind Kind{"EnumArray"};

  EnumArrayAttribute(std::string propertyName, const engine::TypeInfo* enumType)
      : propertyName_(std::move(propertyName)), enumType_(enumType) {}

  static EnumArrayAttribute FromMarker(const engine::Attribute& marker) {
    return EnumArrayAttribute(std::string(marker.value), marker.type);
  }

  const std::string& PropertyName() const { return propertyName_; }
  const engine::TypeInfo* EnumType() const { return enumType_; }

 private:
  std::string propertyName_;
  const engine::TypeInfo* enumType_;
};

namespace attr {
// FIELD(member, tapfit::attr::EnumArray<LevelType>("levels")); the text must outlive the registry.
inline engine::Attribute EnumArray(std::string_view propertyName, const engine::TypeInfo& enumType) {
  return engine::Attribute(EnumArrayAttribute::Kind.name, propertyName, &enumType);
}
template <class E>
engine::Attribute EnumArray(std::string_view propertyName) {
  return EnumArray(propertyName, engine::TypeOf<E>());
}
}  // namespace attr

}  // namespace tapfit
