#pragma once
// Marks a field whose edits editor tooling passes on to the property named here.
// Data only: read by editor tooling.

#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class PropertyValueAttribute {
 public:
  static constexpr AttributeKind Kind{"PropertyValue"};

  explicit PropertyValueAttribute(std::string propertySetter) : propertyName(std::move(propertySetter)) {}

  static PropertyValueAttribute FromMarker(const engine::Attribute& marker) {
    return PropertyValueAttribute(std::string(marker.value));
  }

  const std::string& PropertyName() const { return propertyName; }

  std::string propertyName;
};

namespace attr {
// FIELD(member, tapfit::attr::PropertyValue("sortingOrder")); the text must outlive the registry (a
// literal does).
constexpr engine::Attribute PropertyValue(std::string_view propertySetter) {
  return engine::Attribute(PropertyValueAttribute::Kind.name, propertySetter);
}
}  // namespace attr

}  // namespace tapfit
