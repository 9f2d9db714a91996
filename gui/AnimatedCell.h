#pragma once
// Base of the GUI's animated cells: a piece that shows and hides by playing a 0-to-1 tween through an
// authored curve and turning the curve's value into a pose (ApplyValue: 1 fully shown, 0 hidden).
//
// Show and Hide follow one rule each way: a call is ignored when the cell already stands at its end
// (Showed for Show, Hided for Hide), taken only to jump when the cell is already on its way there, and
// taken otherwise. A taken call writes Showing (Hiding) and, when the animation ends, calls back first
// and then writes Showed (Hided). An ignored call never calls back. A running tween is not stopped by a
// newer animation of the same cell.

#include "engine/anim/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "gui/IGuiAnimateable.h"
#include "gui/ShowingState.h"

namespace tapfit {

class AnimatedCell : public engine::Behaviour, public IGuiAnimateable {
 public:
  // Editor data: both curves rise from 0 to 1 over progress 0..1; the hide plays the out curve as a fall.
  engine::AnimationCurve inCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve outCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  ShowingState CurrentState() const override { return currentState; }
  // Raises OnStateChanged when the value is new.
  void SetCurrentState(ShowingState value) override;
  float InDuration() const override { return inDuration; }
  // Durations are stored as magnitudes: a negative one counts as positive.
  void SetInDuration(float value) override;
  float OutDuration() const override { return outDuration; }
  void SetOutDuration(float value) override;
  engine::Event<IGuiAnimateable*>& OnStateChanged() override { return onStateChanged; }

  void Show(bool isImmediately, Callback onCompleted) override;
  void Hide(bool isImmediately, Callback onCompleted) override;

 protected:
  AnimatedCell() = default;

  // Tweens of this cell's object left over from before it was disabled finish at once; those running
  // when it is disabled are dropped without their completions.
  void OnEnable() override;
  void OnDisable() override;

  // Runs once, before the first Show or Hide.
  virtual void Initialize() {}
  // Animate (or jump, when immediate or the duration is zero) to the shown or hidden pose, then call
  // `onComplete`; a jump calls back before returning.
  virtual void PlayShowAnimation(bool isImmediately, Callback onComplete);
  virtual void PlayHidesAnimation(bool isImmediately, Callback onComplete);
  // The pose for `factor` (1 shown, 0 hidden; curves may overshoot either end).
  virtual void ApplyValue(float factor) = 0;

 private:
  void Play(const engine::AnimationCurve& curve, float duration, bool showing, bool isImmediately,
            Callback onComplete);
  void Take(ShowingState onTheWay, ShowingState end, bool isImmediately, Callback onCompleted);
  void EnsureInitialized();

  ShowingState currentState = ShowingState::None;
  float inDuration = 0;
  bool isInitialized = false;
  float outDuration = 0;
  engine::Event<IGuiAnimateable*> onStateChanged;

  REFLECT_DERIVED(AnimatedCell, engine::Behaviour, FIELD(inCurve), FIELD(inDuration, attr::SerializeField),
                  FIELD(outCurve), FIELD(outDuration, attr::SerializeField))
};

}  // namespace tapfit
