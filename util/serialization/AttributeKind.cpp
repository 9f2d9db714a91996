/*
 * Decides whether a field marker is of a given kind or of one derived from it. FindOn turns each
 * marker's name into a kind through Known, which searches the table, and IsA then walks that
 * kind's parent chain, comparing names.
 */
#include "util/serialization/AttributeKind.h"

#include "util/serialization/MarkerAttributes.h"

namespace tapfit {
namespace {

// A new marker class of this folder adds its kind here, so that its parent relation is seen.
constexpr const AttributeKind* kKnownKinds[] = {
    &ButtonAttribute::Kind,    &EnumArrayAttribute::Kind,     &EnumFlagsAttribute::Kind,
    &OverrideAttribute::Kind,  &PropertyValueAttribute::Kind, &ResourceLinkAttribute::Kind,
    &SceneNameAttribute::Kind, &SortingLayerAttribute::Kind,  &VectorCompactAttribute::Kind,
};

}  // namespace

bool AttributeKind::IsA(const AttributeKind& other) const {
  for (const AttributeKind* kind = this; kind; kind = kind->parent) {
    if (kind->name == other.name) return true;
  }
  return false;
}

const engine::Attribute* AttributeKind::FindOn(const engine::FieldInfo& field) const {
  for (const engine::Attribute& marker : field.attributes) {
    // The plain name match comes first because a kind made on the spot may not be in the table,
    // where Known would find nothing.
    if (marker.name == name) return &marker;
    const AttributeKind* kind = Known(marker.name);
    if (kind && kind->IsA(*this)) return &marker;
  }
  return nullptr;
}

const AttributeKind* AttributeKind::Known(std::string_view markerName) {
  for (const AttributeKind* kind : kKnownKinds) {
    if (kind->name == markerName) return kind;
  }
  return nullptr;
}

}  // namespace tapfit
