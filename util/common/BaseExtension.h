#pragma once
// Version text to a version value, and the values of a reflected enumeration.

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "util/common/Version.h"

namespace tapfit {

class BaseExtension {
 public:
  BaseExtension() = delete;

  // major.minor[.build[.revision]]; throws engine::FormatError for other text (Version::TryParse does not).
  static Version ToVersion(std::string_view v) { return Version::Parse(v); }

  // Every value of the enumeration (declared with REFLECT_ENUM or its kin), in ascending order of value;
  // aliases appear once per name, as declared.
  template <class T>
  requires std::is_enum_v<T>
  static std::vector<T> GetEnumValues() {
    using U = std::underlying_type_t<T>;
    std::vector<T> values;
    for (const engine::EnumEntry& entry : engine::TypeOf<T>().enumEntries)
      values.push_back(static_cast<T>(static_cast<U>(entry.value)));
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
  }
};

}  // namespace tapfit
