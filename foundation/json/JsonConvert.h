#pragma once
// The JSON facade the rest of the system calls: compact text from an object graph, and back.
//
// clang-format off
//   std::string text = JsonConvert::SerializeObject(data);  // {"levels":[0,1,2],"currentLevelIndex":3}
//   std::optional<LevelsManagerData> read = JsonConvert::DeserializeObject<LevelsManagerData>(text);
// clang-format on
//
// See Json.h for what reading gives and throws.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/Json.h"

namespace tapfit {

class JsonConvert {
 public:
  JsonConvert() = delete;

  template <class T>
  static std::string SerializeObject(const T& serialize) {
    return Json::Serialize(serialize);
  }

  template <class T>
  static std::optional<T> DeserializeObject(std::string_view serialize) {
    return Json::Deserialize<T>(serialize);
  }
  static engine::Variant DeserializeObject(std::string_view serialize, const engine::TypeInfo& type) {
    return Json::Deserialize(serialize, type);
  }
};

}  // namespace tapfit
