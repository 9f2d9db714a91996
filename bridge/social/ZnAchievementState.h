#pragma once
// An achievement's state and kind, by the plug-in's numbers.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class ZnAchievementState : std::int32_t { Unlocked = 0, Revealed = 1, Hidden = 2 };
REFLECT_ENUM(ZnAchievementState, Unlocked, Revealed, Hidden)

enum class ZnAchievementType : std::int32_t { Standart = 0, Incremental = 1 };
REFLECT_ENUM(ZnAchievementType, Standart, Incremental)

}  // namespace tapfit
