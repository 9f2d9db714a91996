#pragma once
// Markers on reflected types and fields: a name, an optional text value and an optional type.
// Any text is a valid marker name, so modules define their own without touching this file:
//   FIELD(speed, attr::NonSerialized)   FIELD(icon, "HideInInspector")   FIELD(x, Attribute("Range", "0,1"))
// Names and values must outlive the registry (string literals do).

#include <string_view>

namespace engine {

struct TypeInfo;

struct Attribute {
  constexpr Attribute(const char* markerName) : name(markerName) {}
  constexpr Attribute(std::string_view markerName, std::string_view markerValue = {},
                      const TypeInfo* markerType = nullptr)
      : name(markerName), value(markerValue), type(markerType) {}

  std::string_view name;
  std::string_view value;
  const TypeInfo* type = nullptr;  // for markers that name a type (an enumeration, a resource type)
};

// The markers the registry itself reads. How they decide FieldInfo::isPublic and ::serialized:
//   no marker          public field: written by the JSON module and serialised by the engine
//   Private            a non-public field: reflected for tools, neither written nor serialised
//   SerializeField     a non-public field the engine serialises (templates, instantiation)
//   NonSerialized      the engine does not serialise it (public or not)
// The macro cannot see C++ access, so every non-public field must say Private or SerializeField.
namespace attr {
inline constexpr Attribute Private{"Private"};
inline constexpr Attribute SerializeField{"SerializeField"};
inline constexpr Attribute NonSerialized{"NonSerialized"};
inline constexpr Attribute HideInInspector{"HideInInspector"};
inline constexpr Attribute JsonIgnore{"JsonIgnore"};
inline constexpr Attribute Flags{"Flags"};  // on an enumeration whose values combine as bits
}  // namespace attr

}  // namespace engine
