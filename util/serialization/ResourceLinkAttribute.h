#pragma once
// Marks a text field that editor tooling fills with the resource path of an asset of resourceType.
// Data only: read by editor tooling.

#include "engine/base/Object.h"
#include "engine/reflect/Attribute.h"
#include "engine/reflect/Reflect.h"
#include "util/serialization/AttributeKind.h"

namespace tapfit {

class ResourceLinkAttribute {
 public:
  static constexpr AttributeKind Kind{"ResourceLink"};

  // Any engine object.
  ResourceLinkAttribute() : resourceType(&engine::TypeOf<engine::Object>()) {}
  explicit ResourceLinkAttribute(const engine::TypeInfo& type) : resourceType(&type) {}

  static ResourceLinkAttribute FromMarker(const engine::Attribute& marker) {
    return marker.type ? ResourceLinkAttribute(*marker.type) : ResourceLinkAttribute();
  }

  const engine::TypeInfo* resourceType;
};

namespace attr {
// FIELD(member, tapfit::attr::ResourceLink()) for any engine object, ResourceLink<Texture>() for one type.
inline engine::Attribute ResourceLink() {
  return engine::Attribute(ResourceLinkAttribute::Kind.name);
}
inline engine::Attribute ResourceLink(const engine::TypeInfo& resourceType) {
  return engine::Attribute(ResourceLinkAttribute::Kind.name, {}, &resourceType);
}
template <class T>
engine::Attribute ResourceLink() {
  return ResourceLink(engine::TypeOf<T>());
}
}  // namespace attr

}  // namespace tapfit
