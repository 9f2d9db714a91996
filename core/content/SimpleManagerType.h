#pragma once
// Keys of the managers the game manager creates on demand from the content storage.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class SimpleManagerType : std::int32_t { None = 0, Taptic = 1, GameController = 2, LevelManager = 3 };
REFLECT_ENUM(SimpleManagerType, None, Taptic, GameController, LevelManager)

}  // namespace tapfit
