#pragma once
// Marks a field that editor tooling draws as a button.
// Data only: read by editor tooling.

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class ButtonAttribute {
 public:
  static constexpr AttributeKind Kind{"Button"};

  static ButtonAttribute FromMarker(const engine::Attribute&) { return {}; }
};

namespace attr {
// FIELD(member, tapfit::attr::Button)
inline constexpr engine::Attribute Button{ButtonAttribute::Kind.name};
}  // namespace attr

}  // namespace tapfit
