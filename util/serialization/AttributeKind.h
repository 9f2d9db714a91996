#pragma once
// The kind of a field marker, for lookups in which a derived marker counts as its base (a sorting-layer
// field is a property-value field too). Field markers are plain name/value pairs with no relation between
// them, so the relation lives here: every marker class of this folder has a Kind that names its parent,
// and a table of those kinds answers for a marker name.
//
//   FIELD(order, tapfit::attr::SortingLayer("sortingOrder"))
//   PropertyValueAttribute::Kind.IsOn(field)                      -> true
//   GetAttribute<PropertyValueAttribute>(field)->PropertyName()   -> "sortingOrder"
//
// A kind made on the spot ({"HideInInspector"}) matches exactly that marker name, so any marker of the
// engine or of another module can be looked up the same way.

#include <optional>
#include <string_view>

#include "engine/reflect/Attribute.h"
#include "engine/reflect/TypeInfo.h"

namespace tapfit {

struct AttributeKind {
  std::string_view name;                  // the marker name on the field
  const AttributeKind* parent = nullptr;  // the kind this one derives from

  // This kind is `other` or derives from it. Kinds compare by name.
  bool IsA(const AttributeKind& other) const;
  // The first marker on `field` of this kind or of a kind derived from it; nullptr when none.
  const engine::Attribute* FindOn(const engine::FieldInfo& field) const;
  bool IsOn(const engine::FieldInfo& field) const { return FindOn(field) != nullptr; }

  // The marker kind of this folder with that name, or nullptr.
  static const AttributeKind* Known(std::string_view markerName);
};

// The data of the marker `A` (a marker class with Kind and FromMarker) on `field`, read back from the
// field's markers; a marker of a derived kind answers as its base. None when the field has no such marker.
template <class A>
std::optional<A> GetAttribute(const engine::FieldInfo& field) {
  const engine::Attribute* marker = A::Kind.FindOn(field);
  if (!marker) return std::nullopt;
  return A::FromMarker(*marker);
}

}  // namespace tapfit
