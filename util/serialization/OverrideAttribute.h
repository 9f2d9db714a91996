#pragma once
// Marks a field for the override handling of editor tooling.
// Data only: read by editor tooling.

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class OverrideAttribute {
 public:
  static constexpr AttributeKind Kind{"Override"};

  static OverrideAttribute FromMarker(const engine::Attribute&) { return {}; }
};

namespace attr {
// FIELD(member, tapfit::attr::Override)
inline constexpr engine::Attribute Override{OverrideAttribute::Kind.name};
}  // namespace attr

}  // namespace tapfit
