/*
 * Makes tweens that drive a transform by packing the end value and options into a payload and
 * handing it to the tween manager with the kind that knows how to run it. Each maker checks the
 * transform first, so a null one returns an inactive handle before a manager is asked for. Start
 * values are not read here: the payload carries a filler that the kind's start function replaces.
 * The transform goes in twice, as a reference in the payload to write through and as the target
 * for by-target operations.
 */
#include "engine/tween/TransformTweens.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/tween/detail/TweenKinds.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {
namespace {

bool Usable(Transform* transform, const char* what) {
  if (transform) return true;
  Log::Error(std::string(what) + ": the transform is null; no tween was made.");
  return false;
}

// The kind must be one whose functions read TransformTweenData, since they look the payload up by
// type and write nothing on a mismatch. `axis` matters to the MoveAxis kind alone; the others get
// 0.
Tween TransformTween(const TweenKind& kind, Transform* transform, Vector3 end, float duration, int axis,
                     bool snapping) {
  TransformTweenData data{Ref<Transform>(transform), Vector3::Zero(), end, axis, snapping};
  return Tween(TweenManager::Instance().Add(kind, std::move(data), duration, TweenTarget(transform)));
}

// Just the chosen component of the end vector is filled, because the MoveAxis kind reads no other.
// DOMoveY to 5 sets component 1 to 5 and leaves x and z of the transform out of it.
Tween MoveAxis(Transform* transform, int axis, float end, float duration, bool snapping, const char* what) {
  if (!Usable(transform, what)) return {};
  Vector3 target;
  target[axis] = end;
  return TransformTween(TweenKinds::MoveAxis, transform, target, duration, axis, snapping);
}

}  // namespace

Tween DOMove(Transform* transform, Vector3 end, float duration, bool snapping) {
  if (!Usable(transform, "DOMove")) return {};
  return TransformTween(TweenKinds::Move, transform, end, duration, 0, snapping);
}

Tween DOMoveX(Transform* transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 0, end, duration, snapping, "DOMoveX");
}

Tween DOMoveY(Transform* transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 1, end, duration, snapping, "DOMoveY");
}

Tween DOMoveZ(Transform* transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 2, end, duration, snapping, "DOMoveZ");
}

Tween DOLocalMove(Transform* transform, Vector3 end, float duration, bool snapping) {
  if (!Usable(transform, "DOLocalMove")) return {};
  return TransformTween(TweenKinds::LocalMove, transform, end, duration, 0, snapping);
}

Tween DOScale(Transform* transform, Vector3 end, float duration) {
  if (!Usable(transform, "DOScale")) return {};
  return TransformTween(TweenKinds::Scale, transform, end, duration, 0, false);
}

Tween DOScale(Transform* transform, float end, float duration) {
  return DOScale(transform, Vector3(end, end, end), duration);
}

Tween DORotate(Transform* transform, Vector3 end, float duration, RotateMode mode) {
  if (!Usable(transform, "DORotate")) return {};
  // This mode keeps plain Euler angles because a quaternion cannot hold whole turns: 0 to 720
  // degrees ends at the orientation it began with, so a slerp would not spin, while the angles
  // pass 360 halfway.
  if (mode == RotateMode::FastBeyond360)
    return TransformTween(TweenKinds::RotateBeyond360, transform, end, duration, 0, false);
  RotateTweenData data{Ref<Transform>(transform), Quaternion::Identity(), Quaternion::Euler(end)};
  return Tween(TweenManager::Instance().Add(TweenKinds::RotateFast, std::move(data), duration,
                                            TweenTarget(transform)));
}

Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
             PathMode mode, int resolution) {
  return DOPath(transform, TweenPath(std::move(waypoints), type, resolution), duration, mode);
}

Tween DOPath(Transform* transform, const TweenPath& path, float duration, PathMode) {
  if (!Usable(transform, "DOPath")) return {};
  // An empty path is not refused: the tween is still added with its duration, and its kind skips
  // the write.
  if (path.IsEmpty()) Log::Warning("DOPath: the path has no waypoints; the tween leaves the position alone.");
  // The tween holds its own constant copy of the path, so the caller may change or drop theirs
  // while it runs.
  PathTweenData data{Ref<Transform>(transform), std::make_shared<const TweenPath>(path)};
  return Tween(
      TweenManager::Instance().Add(TweenKinds::Path, std::move(data), duration, TweenTarget(transform)));
}

}  // namespace engine
