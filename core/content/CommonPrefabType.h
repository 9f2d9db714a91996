#pragma once
// Keys of the few shared object templates of the content storage.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class CommonPrefabType : std::int32_t {
  None = 0,
  Platform = 1,
  PlatformPart = 2,
  LastPlatform = 3,
  Character = 4
};
REFLECT_ENUM(CommonPrefabType, None, Platform, PlatformPart, LastPlatform, Character)

}  // namespace tapfit
