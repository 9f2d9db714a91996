#pragma once
// The tweening library's front door: value tweens through a getter and a setter, sequences, delayed
// calls, the operations by target, and the settings. The transform shortcuts (DOMove and the rest)
// are in TransformTweens.h.
//
//   Tweens::To([] { return 0.0f; }, [this](float x) { ApplyValue(x); }, 1.0f, 0.3f)
//       .SetTarget(GetGameObject()).OnComplete(done);
//
// Everything here acts on the running engine's tweens and throws InvalidOperationError without one.

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/InplaceFunction.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

template <class T>
using TweenGetter = InplaceFunction<T()>;
template <class T>
using TweenSetter = InplaceFunction<void(T)>;

class Tweens {
 public:
  Tweens() = delete;

  static TweenSettings& Settings();

  // From the getter's value when the tween starts to `end`; the setter receives each step. No target
  // unless one is set. Quaternions turn along the shorter arc.
  static Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration);
  static Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float duration);
  static Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color end, float duration);
  static Tween To(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Quaternion end,
                  float duration);

  // A tween of progress from 0 to 1 over `duration`, eased as any tween (the default ease unless set),
  // whose setter receives the curve's value at the eased progress: an animated cell's pose factor.
  // The curve is copied, so the tween does not depend on its owner staying alive.
  static Tween ToCurve(const AnimationCurve& curve, TweenSetter<float> setter, float duration);

  // An empty sequence, linear by default (TweenSettings::defaultSequenceEase).
  static Sequence CreateSequence();

  // Calls `callback` once after `seconds`, counted in unscaled time unless told otherwise. It has no
  // target, so only its own handle stops it.
  static Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = true);

  // By target: top-level tweens whose target matches. Each returns how many tweens it reached.
  static int Pause(const TweenTarget& target);
  static int Play(const TweenTarget& target);
  static int Restart(const TweenTarget& target);
  // Without `complete` the completion callbacks never run; with it, each tween jumps to its end and
  // calls back first.
  static int Kill(const TweenTarget& target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying = false);

  static int ActiveCount();
  // Active and not paused.
  static int PlayingCount();
};

}  // namespace engine
