/*
 * Forwards each handle call to the tween manager, which owns the tween's state; the handle
 * contributes just its id. Queries answer false or zero when no manager exists, and controls then
 * do nothing. The setters and most controls return the same handle so that calls can be chained,
 * even when nothing was changed. Telling a stale id from a live one is left to the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/detail/TweenManager.h"

namespace engine {

// Handles go through Existing(), never Instance(): a stale handle must not make a manager.

bool Tween::IsActive() const {
  const TweenManager* manager = TweenManager::Existing();
  // The null test must come first: it short-circuits to false before the manager is used.
  return manager && manager->IsActive(id_);
}

bool Tween::IsPlaying() const {
  const TweenManager* manager = TweenManager::Existing();
  return manager && manager->IsPlaying(id_);
}

float Tween::Duration(bool includeLoops) const {
  const TweenManager* manager = TweenManager::Existing();
  return manager ? manager->Duration(id_, includeLoops) : 0.0f;
}

Tween& Tween::Pause() {
  if (TweenManager* manager = TweenManager::Existing()) manager->Pause(id_);
  return *this;
}

Tween& Tween::Play() {
  if (TweenManager* manager = TweenManager::Existing()) manager->Play(id_);
  return *this;
}

Tween& Tween::Restart() {
  if (TweenManager* manager = TweenManager::Existing()) manager->Restart(id_);
  return *this;
}

// Returns nothing, unlike the other controls, so it ends a chain.
void Tween::Kill(bool complete) {
  if (TweenManager* manager = TweenManager::Existing()) manager->Kill(id_, complete);
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetEase(id_, ease);
  return *this;
}

Tween& Tween::SetEase(CustomEase ease) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetEase(id_, std::move(ease));
  return *this;
}

// Wraps the curve as a CustomEase and goes through that overload, so both forms share one path to
// the manager.
Tween& Tween::SetEase(const AnimationCurve& curve) {
  return SetEase(CustomEase::Of(curve));
}

Tween& Tween::SetLoops(int count) {
  // The default loop type is read at this call, so it must be set in the settings beforehand;
  // changing it later does not alter the type passed here.
  if (TweenManager* manager = TweenManager::Existing())
    manager->SetLoops(id_, count, manager->Settings().defaultLoopType);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetLoops(id_, count, type);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetDelay(id_, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetUpdate(id_, ignoreTimeScale);
  return *this;
}

// The callback is taken by value and moved on to the manager; with no manager it is simply dropped
// with the parameter.
Tween& Tween::OnComplete(TweenCallback callback) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetOnComplete(id_, std::move(callback));
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SetTarget(id_, std::move(target));
  return *this;
}

}  // namespace engine
