#pragma once
// Marks a text field that editor tooling picks from the scenes of the build.
// Data only: read by editor tooling.

#include "engine/reflect/Attribute.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class SceneNameAttribute {
 public:
  static constexpr AttributeKind Kind{"SceneName"};

  static SceneNameAttribute FromMarker(const engine::Attribute&) { return {}; }
};

namespace attr {
// FIELD(member, tapfit::attr::SceneName)
inline constexpr engine::Attribute SceneName{SceneNameAttribute::Kind.name};
}  // namespace attr

}  // namespace tapfit
