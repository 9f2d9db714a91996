#pragma once
// Keys of the long-lived managers the application component creates from the content storage.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class AlwaysExistingManagerType : std::int32_t {
  None = 0,
  GuiManager = 1,
  TouchManager = 2,
  Statistics = 3,
  Game = 4,
  Scheduler = 5
};
REFLECT_ENUM(AlwaysExistingManagerType, None, GuiManager, TouchManager, Statistics, Game, Scheduler)

}  // namespace tapfit
