#pragma once
// The small enumerations and callback type of the tweening library.

#include <functional>

#include "engine/reflect/Reflect.h"

namespace engine {

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };
REFLECT_ENUM(LoopType, Restart, Yoyo)

// Fast: the shortest turn to the end rotation, never more than half a turn.
// FastBeyond360: the Euler angles are interpolated as given, so 0 to 720 spins twice.
enum class RotateMode { Fast, FastBeyond360 };
REFLECT_ENUM(RotateMode, Fast, FastBeyond360)

// Linear: straight segments from waypoint to waypoint.
enum class PathType { Linear };
REFLECT_ENUM(PathType, Linear)

// Path tweens move the position only; the mode names the space the route lies in.
enum class PathMode { Full3D };
REFLECT_ENUM(PathMode, Full3D)

using TweenCallback = std::function<void()>;

}  // namespace engine
