#pragma once
// Where an animated piece of GUI stands between hidden and shown.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class ShowingState : std::int32_t { None = 0, Hided = 1, Showing = 2, Showed = 3, Hiding = 4 };
REFLECT_ENUM(ShowingState, None, Hided, Showing, Showed, Hiding)

}  // namespace tapfit
