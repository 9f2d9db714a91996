#pragma once
// Which scores of a board a load asks for: the player's own, a page around it, or the top.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class ZnLeaderboardType : std::int32_t { CurrentPlayer = 0, Centered = 1, Top = 2 };
REFLECT_ENUM(ZnLeaderboardType, CurrentPlayer, Centered, Top)

}  // namespace tapfit
