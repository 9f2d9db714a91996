/*
 * Creates tweens that are not tied to a transform and passes the engine-wide operations on to the
 * tween manager. Value, curve and timer tweens each pair a kind with the payload it reads, and go
 * in without a target. Calls go through Instance(), unlike those on handles, so they need a
 * running engine. The handle returned is then used to set the ease, target or callbacks.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/detail/TweenKinds.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {
namespace {

// Shared by the four To overloads, with T picking both the payload type and the matching kind. A
// missing setter is only logged: the tween is still added and takes its full duration.
template <class T>
Tween ValueTween(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration) {
  if (!setter) Log::Warning("Tweens::To: no setter was given; the tween drives nothing.");
  // The T{} is a filler for the start value, which comes from the getter when the tween starts
  // rather than at this call.
  ValueTweenData<T> data{std::move(getter), std::move(setter), T{}, end};
  return Tween(TweenManager::Instance().Add(TweenKinds::Value<T>(), std::move(data), duration, {}));
}

}  // namespace

// Hands out a reference to the manager's own settings, so an assignment through it changes the
// defaults in place.
TweenSettings& Tweens::Settings() {
  return TweenManager::Instance().Settings();
}

Tween Tweens::To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration) {
  return ValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float duration) {
  return ValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color end, float duration) {
  return ValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Quaternion end,
                 float duration) {
  return ValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToCurve(const AnimationCurve& curve, TweenSetter<float> setter, float duration) {
  if (!setter) Log::Warning("Tweens::ToCurve: no setter was given; the tween drives nothing.");
  // The curve is copied into shared constant storage, so later edits to the caller's curve do not
  // reach the tween.
  CurveTweenData data{std::move(setter), std::make_shared<const AnimationCurve>(curve)};
  return Tween(TweenManager::Instance().Add(TweenKinds::Curve, std::move(data), duration, {}));
}

Sequence Tweens::CreateSequence() {
  return Sequence(TweenManager::Instance().AddSequence());
}

// Built as a tween that writes nothing and lasts `seconds`; the callback is its completion
// callback. Killing it through its handle without completing therefore cancels the call, while
// Complete() runs it early.
Tween Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
  TweenManager& manager = TweenManager::Instance();
  Tween tween(manager.Add(TweenKinds::Timer, std::monostate{}, seconds, {}));
  // Linear replaces the default ease that Add would otherwise leave on the timer.
  tween.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
  return tween;
}

// Tweens made by To, ToCurve and DelayedCall start with an empty target, which matches nothing.
// They come within reach of the by-target calls once SetTarget has given them one.
int Tweens::Pause(const TweenTarget& target) {
  return TweenManager::Instance().PauseByTarget(target);
}

int Tweens::Play(const TweenTarget& target) {
  return TweenManager::Instance().PlayByTarget(target);
}

int Tweens::Restart(const TweenTarget& target) {
  return TweenManager::Instance().RestartByTarget(target);
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
  return TweenManager::Instance().KillByTarget(target, complete);
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Instance().KillAll(complete);
}

bool Tweens::IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying) {
  return TweenManager::Instance().IsTweening(target, alsoCheckIfPlaying);
}

int Tweens::ActiveCount() {
  return TweenManager::Instance().ActiveCount();
}

int Tweens::PlayingCount() {
  return TweenManager::Instance().PlayingCount();
}

}  // namespace engine
