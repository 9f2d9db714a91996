#pragma once
// Level kinds; the ordinal is what the saved progress stores and the level number is made of. Declared in
// the core, which keys its levels storage by it, so the core never includes the game's headers.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class LevelType : std::int32_t {
  Level1 = 0,
  Level2 = 1,
  Level3 = 2,
  Level4 = 3,
  Level5 = 4,
  Level6 = 5,
  Level7 = 6,
  Level8 = 7,
  Level9 = 8
};
REFLECT_ENUM(LevelType, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9)

}  // namespace tapfit
