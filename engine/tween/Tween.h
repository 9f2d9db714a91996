#pragma once
// A handle to a tween held by the engine's tween manager. Handles are plain values: a copy refers to
// the same tween. Once the tween completes or is killed (or its target is destroyed, or its engine
// shuts down) every handle to it reads inactive and its controls do nothing; a handle never reaches
// the tween that later reuses the storage.
//
// A tween placed in a sequence is driven by the sequence: its playback controls and its timing
// setters (loops, delay, update mode) are ignored with a warning; its ease, target and completion
// callback may still be set.

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/CustomEase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  std::uint32_t owner = 0;  // which manager made it; 0 for none

  bool operator==(const TweenId&) const = default;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  bool IsActive() const;
  // Active and not paused; a tween waiting out its start delay is playing.
  bool IsPlaying() const;
  // One loop, or every loop and the start delay with `includeLoops` (infinity for endless loops).
  float Duration(bool includeLoops = false) const;

  Tween& Pause();
  Tween& Play();
  // From the beginning: the start values are applied again, and the start delay is waited out again.
  Tween& Restart();
  // With `complete`, jumps to the end value and runs the completion callback first.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  Tween& SetEase(Ease ease);
  Tween& SetEase(CustomEase ease);
  // The curve's value at the tween's progress (0..1) is the fraction of the way; the curve is copied.
  Tween& SetEase(const AnimationCurve& curve);
  // `count` loops (-1 for endless); other values below 1 are logged and read as 1.
  Tween& SetLoops(int count);
  Tween& SetLoops(int count, LoopType type);
  // Seconds before the first loop; ignored between loops, waited again after a restart.
  Tween& SetDelay(float seconds);
  // True: the tween counts unscaled time, so it runs on while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Runs once, after the final value is applied; the tween already reads inactive then. Never runs
  // when the tween is killed without completing or its target object has been destroyed.
  Tween& OnComplete(TweenCallback callback);
  Tween& SetTarget(TweenTarget target);

  const TweenId& Id() const { return id_; }
  bool operator==(const Tween&) const = default;

 protected:
  TweenId id_;
};

}  // namespace engine
