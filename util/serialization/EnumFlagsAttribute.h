#pragma once
// Marks an enumeration field that editor tooling edits as a set of flags.
// Data only: read by editor tooling.

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class EnumFlagsAttribute {
 public:
  static constexpr AttributeKind Kind{"EnumFlags"};

  static EnumFlagsAttribute FromMarker(const engine::Attribute&) { return {}; }
};

namespace attr {
// FIELD(member, tapfit::attr::EnumFlags)
inline constexpr engine::Attribute EnumFlags{EnumFlagsAttribute::Kind.name};
}  // namespace attr

}  // namespace tapfit
