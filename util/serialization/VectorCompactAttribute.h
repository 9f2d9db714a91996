#pragma once
// Marks a vector field that editor tooling draws on one line.
// Data only: read by editor tooling.

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class VectorCompactAttribute {
 public:
  static constexpr AttributeKind Kind{"VectorCompact"};

  static VectorCompactAttribute FromMarker(const engine::Attribute&) { return {}; }
};

namespace attr {
// FIELD(member, tapfit::attr::VectorCompact)
inline constexpr engine::Attribute VectorCompact{VectorCompactAttribute::Kind.name};
}  // namespace attr

}  // namespace tapfit
