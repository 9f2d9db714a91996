/*
 * Turns show and hide requests into jumps or tweens between a cell's hidden and shown poses. Take
 * decides whether a request counts and builds the closing step; the virtual PlayShowAnimation or
 * PlayHidesAnimation then passes curve, duration and direction to Play. Tweens are targeted at the
 * cell's game object, which is how OnEnable and OnDisable reach them.
 */
#include "gui/AnimatedCell.h"

#include <cmath>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace tapfit {

void AnimatedCell::SetCurrentState(ShowingState value) {
  if (value == currentState) return;
  currentState = value;
  onStateChanged.Raise(this);
}

void AnimatedCell::SetInDuration(float value) {
  inDuration = std::fabs(value);
}

void AnimatedCell::SetOutDuration(float value) {
  outDuration = std::fabs(value);
}

void AnimatedCell::Show(bool isImmediately, Callback onCompleted) {
  EnsureInitialized();
  Take(ShowingState::Showing, ShowingState::Showed, isImmediately, std::move(onCompleted));
}

void AnimatedCell::Hide(bool isImmediately, Callback onCompleted) {
  EnsureInitialized();
  Take(ShowingState::Hiding, ShowingState::Hided, isImmediately, std::move(onCompleted));
}

void AnimatedCell::Take(ShowingState onTheWay, ShowingState end, bool isImmediately, Callback onCompleted) {
  if (currentState == end) return;
  if (currentState == onTheWay && !isImmediately) return;
  // The state field is written directly: only writes through SetCurrentState are announced.
  currentState = onTheWay;
  // The cell is looked up again after onCompleted, because that callback may destroy it. While
  // onCompleted runs, CurrentState still reads Showing or Hiding.
  Callback finish([self = engine::Ref<AnimatedCell>(this), end, onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
    if (AnimatedCell* cell = self.Get()) cell->currentState = end;
  });
  if (end == ShowingState::Showed)
    PlayShowAnimation(isImmediately, std::move(finish));
  else
    PlayHidesAnimation(isImmediately, std::move(finish));
}

void AnimatedCell::PlayShowAnimation(bool isImmediately, Callback onComplete) {
  Play(inCurve, inDuration, true, isImmediately, std::move(onComplete));
}

void AnimatedCell::PlayHidesAnimation(bool isImmediately, Callback onComplete) {
  Play(outCurve, outDuration, false, isImmediately, std::move(onComplete));
}

void AnimatedCell::Play(const engine::AnimationCurve& curve, float duration, bool showing, bool isImmediately,
                        Callback onComplete) {
  // A jump creates no tween, so it leaves nothing for OnEnable or OnDisable to kill.
  if (isImmediately || engine::Mathf::Approximately(duration, 0)) {
    ApplyValue(showing ? 1.0f : 0.0f);
    if (onComplete) onComplete();
    return;
  }
  // No ease is set: the library's default shapes the progress the curve is read at.
  engine::Tweens::ToCurve(
      curve,
      [self = engine::Ref<AnimatedCell>(this), showing](float value) {
        // A hide mirrors the curve: where the out curve reads 0.25, the pose gets factor 0.75.
        if (AnimatedCell* cell = self.Get()) cell->ApplyValue(showing ? value : 1 - value);
      },
      duration)
      .SetTarget(GetGameObject())
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

void AnimatedCell::OnEnable() {
  engine::Tweens::Kill(GetGameObject(), true);
}

void AnimatedCell::OnDisable() {
  engine::Tweens::Kill(GetGameObject(), false);
}

void AnimatedCell::EnsureInitialized() {
  // The flag is set only after Initialize returns, so an override must not call Show or Hide
  // itself: it would be entered again.
  if (isInitialized) return;
  Initialize();
  isInitialized = true;
}

}  // namespace tapfit
