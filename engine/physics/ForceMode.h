#pragma once
// How AddForce and AddTorque read their vector.

#include "engine/reflect/Reflect.h"

namespace engine {

enum class ForceMode {
  Force,           // continuous, scaled by mass (or inertia): applied over the next fixed step
  Acceleration,    // continuous, ignores mass
  Impulse,         // instantaneous, scaled by mass (or inertia)
  VelocityChange,  // instantaneous, ignores mass
};
REFLECT_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

}  // namespace engine
