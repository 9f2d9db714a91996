#pragma once
// Marks a field that editor tooling picks from the sorting layers; a property-value marker too, so
// lookups for PropertyValueAttribute find it.
// Data only: read by editor tooling.

#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"
#include "util/serialization/PropertyValueAttribute.h"

namespace tapfit {

class SortingLayerAttribute : public PropertyValueAttribute {
 public:
  static constexpr AttributeKind Kind{"SortingLayer", &PropertyValueAttribute::Kind};

  explicit SortingLayerAttribute(std::string propertySetter)
      : PropertyValueAttribute(std::move(propertySetter)) {}

  static SortingLayerAttribute FromMarker(const engine::Attribute& marker) {
    return SortingLayerAttribute(std::string(marker.value));
  }
};

namespace attr {
// FIELD(member, tapfit::attr::SortingLayer("sortingLayerName")); the text must outlive the registry.
constexpr engine::Attribute SortingLayer(std::string_view propertySetter) {
  return engine::Attribute(SortingLayerAttribute::Kind.name, propertySetter);
}
}  // namespace attr

}  // namespace tapfit
