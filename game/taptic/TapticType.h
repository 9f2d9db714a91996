#pragma once
// The kinds of short vibration the haptics manager can be asked for.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class TapticType : std::int32_t {
  None = 0,
  Jump = 1,
  ObstacleCollision = 2,
  AdditionalBallsAnnouncer = 3,
  AdditionalBallCollision = 4,
  LevelComplete = 5
};
REFLECT_ENUM(TapticType, None, Jump, ObstacleCollision, AdditionalBallsAnnouncer, AdditionalBallCollision,
             LevelComplete)

}  // namespace tapfit
