/*
 * Defines how each kind of tween records its start value and writes a step. The manager's slot
 * carries the payload, and the functions here fetch it by type, so a kind works only with the
 * payload type its functions name. A start function must run before the first step of a kind that
 * has one, because steps blend from the recorded start to the end. Steps take progress that is
 * already eased and may lie outside 0 to 1. Transform kinds check on each step that the transform
 * is still there.
 */
#include "engine/tween/detail/TweenKinds.h"

#include "engine/object/Transform.h"

namespace engine {
namespace {

// Indexed by the payload's `axis`, so the order must stay x, y, z to agree with the 0, 1 and 2
// passed by DOMoveX, DOMoveY and DOMoveZ. Other values would read outside the table.
constexpr float Vector3::*kAxes[] = {&Vector3::x, &Vector3::y, &Vector3::z};

Vector3 Snapped(Vector3 v, bool snapping) {
  return snapping ? Vector3(Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)) : v;
}

// The transform of a transform tween, or nullptr once it is gone (nothing is then written).
template <class Data>
Transform* TransformOf(TweenSlot& slot, Data*& data) {
  // `data` is set on every call, to null when the slot holds another payload type. A non-null
  // return therefore means `data` is valid as well, which is why callers test just the transform.
  data = std::get_if<Data>(&slot.payload);
  return data ? data->transform.Get() : nullptr;
}

void StartMove(TweenSlot& slot) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data)) data->start = t->Position();
}
void ApplyMove(TweenManager&, TweenSlot& slot, float eased) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data))
    t->SetPosition(Snapped(Vector3::LerpUnclamped(data->start, data->end, eased), data->snapping));
}

// Only the one coordinate is written; the others are read live, so moves on different axes compose.
void ApplyMoveAxis(TweenManager&, TweenSlot& slot, float eased) {
  TransformTweenData* data;
  Transform* t = TransformOf(slot, data);
  if (!t) return;
  float Vector3::*axis = kAxes[data->axis];
  Vector3 position = t->Position();
  // For y from 0 to 4 at progress 0.7 the value is 2.8, or 3 when snapping. The start function
  // records the whole position, but this one component of it is all that is used.
  const float value = Mathf::LerpUnclamped(data->start.*axis, data->end.*axis, eased);
  position.*axis = data->snapping ? Mathf::Round(value) : value;
  t->SetPosition(position);
}

void StartLocalMove(TweenSlot& slot) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data)) data->start = t->LocalPosition();
}
void ApplyLocalMove(TweenManager&, TweenSlot& slot, float eased) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data))
    t->SetLocalPosition(Snapped(Vector3::LerpUnclamped(data->start, data->end, eased), data->snapping));
}

void StartScale(TweenSlot& slot) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data)) data->start = t->LocalScale();
}
void ApplyScale(TweenManager&, TweenSlot& slot, float eased) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data))
    t->SetLocalScale(Vector3::LerpUnclamped(data->start, data->end, eased));
}

void StartRotateFast(TweenSlot& slot) {
  RotateTweenData* data;
  if (Transform* t = TransformOf(slot, data)) data->start = t->Rotation();
}
// Start and end are orientations, so whole turns in the requested angles are already lost here;
// the other rotation kind keeps them.
void ApplyRotateFast(TweenManager&, TweenSlot& slot, float eased) {
  RotateTweenData* data;
  if (Transform* t = TransformOf(slot, data))
    t->SetRotation(Quaternion::SlerpUnclamped(data->start, data->end, eased));
}

void StartRotateBeyond360(TweenSlot& slot) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data)) data->start = t->EulerAngles();
}
// Each angle is blended as a plain number, so 0 to 720 at progress 0.25 writes 180. The start is
// whatever Euler angles the transform reports, and the direction of the turn depends on them.
void ApplyRotateBeyond360(TweenManager&, TweenSlot& slot, float eased) {
  TransformTweenData* data;
  if (Transform* t = TransformOf(slot, data))
    t->SetEulerAngles(Vector3::LerpUnclamped(data->start, data->end, eased));
}

void ApplyPath(TweenManager&, TweenSlot& slot, float eased) {
  PathTweenData* data;
  Transform* t = TransformOf(slot, data);
  // PointAt gives the zero vector for an empty path, so without the IsEmpty test such a tween
  // would move the transform to the origin. It also clamps the progress, which holds overshooting
  // eases at the ends of the route.
  if (t && data->path && !data->path->IsEmpty()) t->SetPosition(data->path->PointAt(eased));
}

void ApplyCurve(TweenManager&, TweenSlot& slot, float eased) {
  auto* data = std::get_if<CurveTweenData>(&slot.payload);
  // A curve tween made without a setter ends up here on every step and does nothing, while its
  // time still runs.
  if (!data || !data->setter || !data->curve) return;
  const float value = data->curve->Evaluate(eased);
  Guarded(nullptr, "Tween setter", [&] { data->setter(value); });
}

// Lets a timer be stepped like any other tween; its effect is the completion callback alone.
void ApplyNothing(TweenManager&, TweenSlot&, float) {}

}  // namespace

// Each entry gives a label, a start function and a step function. The start function is null for
// kinds with no start value to record: a path begins at its first waypoint, a curve is evaluated
// from progress alone, and a timer writes nothing.
const TweenKind TweenKinds::Move{"move", &StartMove, &ApplyMove};
const TweenKind TweenKinds::MoveAxis{"move axis", &StartMove, &ApplyMoveAxis};
const TweenKind TweenKinds::LocalMove{"local move", &StartLocalMove, &ApplyLocalMove};
const TweenKind TweenKinds::Scale{"scale", &StartScale, &ApplyScale};
const TweenKind TweenKinds::RotateFast{"rotate", &StartRotateFast, &ApplyRotateFast};
const TweenKind TweenKinds::RotateBeyond360{"rotate", &StartRotateBeyond360, &ApplyRotateBeyond360};
const TweenKind TweenKinds::Path{"path", nullptr, &ApplyPath};
const TweenKind TweenKinds::Curve{"curve", nullptr, &ApplyCurve};
const TweenKind TweenKinds::Timer{"delayed call", nullptr, &ApplyNothing};

}  // namespace engine
