#pragma once
// Tweens of a transform's position, scale and rotation, and path tweens. Each takes the transform as
// its target, reads its start value when it starts (after any delay) and writes nothing once the
// transform is destroyed. A null transform is logged and gives an inactive handle.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

// World position; with `snapping` every coordinate is rounded to a whole number.
Tween DOMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
// One coordinate of the world position; the other two are left to whoever else moves them.
Tween DOMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration, bool snapping = false);

Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// World rotation to the Euler angles `end` (degrees). Fast takes the shortest turn (350 to 10 turns
// +20, never beyond a full turn); FastBeyond360 interpolates the angles as given.
Tween DORotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);

// World position along `path`, at constant speed: the tween's eased progress is the fraction of the
// route's length covered. The route is the waypoints as given (the transform is put on the first one
// as the tween starts); eases that overshoot are held at the ends. The transform is not turned to face
// the way. A path without waypoints is logged and leaves the position alone.
Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 1);
Tween DOPath(Transform* transform, const TweenPath& path, float duration, PathMode mode = PathMode::Full3D);

}  // namespace engine
