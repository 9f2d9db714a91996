#pragma once
// The engine's clock: frame deltas, scaled and unscaled time, and the fixed-step accumulator.
// Nothing here reads the wall clock; the frame loop (or a test) feeds each frame's real delta to
// BeginFrame, so every run is deterministic for a given series of deltas.
//
// A frame: BeginFrame(delta), then `while (clock.NextFixedStep()) { physics step }`, then the
// per-frame calls. Between the true results of NextFixedStep and its final false, the clock is in a
// fixed step and DeltaTime reads as FixedDeltaTime, which is what physics-step code expects.

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr float DefaultFixedDeltaTime = 0.02f;
  static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;
  // Shortest fixed step accepted; keeps the number of steps per frame bounded.
  static constexpr float MinimumFixedDeltaTime = 0.0001f;
  // Largest time scale accepted; an infinite one would turn a zero delta into NaN.
  static constexpr float MaximumTimeScale = 100.0f;

  // Starts the next frame. A negative or non-finite delta (a clock that jumped back) counts as 0.
  // The scaled delta is unscaledDelta * TimeScale, capped at MaximumDeltaTime so one long hitch
  // cannot demand a flood of fixed steps; unscaled and real time are never capped.
  void BeginFrame(float unscaledDelta);

  // True while one more fixed step fits in the scaled time not yet stepped; each true advances
  // FixedTime by FixedDeltaTime. Returns false (and leaves the fixed step) once the rest is shorter.
  bool NextFixedStep();
  bool InFixedStep() const { return inFixedStep_; }

  // Time that passed without frames (the application was suspended): only real time moves.
  void AdvanceRealtime(float seconds);

  // Scaled delta of this frame; FixedDeltaTime inside a fixed step.
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }

  float FixedDeltaTime() const { return fixedDeltaTime_; }
  // Non-finite values are ignored with a warning; values below MinimumFixedDeltaTime are raised to it.
  void SetFixedDeltaTime(float seconds);

  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  // Non-finite or non-positive values are ignored with a warning.
  void SetMaximumDeltaTime(float seconds);

  float TimeScale() const { return timeScale_; }
  // Clamped to 0..MaximumTimeScale, NaN reading as 0 (paused), rather than rejected: an easing curve
  // that overshoots below zero while driving the scale must not take the game down.
  void SetTimeScale(float scale);

  // Scaled seconds since start, at the beginning of this frame.
  float GameTime() const { return static_cast<float>(time_); }
  // Unscaled seconds since start, at the beginning of this frame.
  float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
  // Unscaled frame time plus time spent suspended (AdvanceRealtime).
  float RealtimeSinceStartup() const { return static_cast<float>(realtime_); }
  // Scaled seconds covered by the fixed steps taken so far; at most GameTime.
  float FixedTime() const { return static_cast<float>(fixedTime_); }
  // The same running sums at full precision, for deadlines compared late in a long session.
  double GameTimeAsDouble() const { return time_; }
  double UnscaledTimeAsDouble() const { return unscaledTime_; }
  double RealtimeSinceStartupAsDouble() const { return realtime_; }
  // Frames begun so far: 1 during the first frame.
  std::int64_t FrameCount() const { return frameCount_; }

 private:
  float fixedDeltaTime_ = DefaultFixedDeltaTime;
  float maximumDeltaTime_ = DefaultMaximumDeltaTime;
  float timeScale_ = 1.0f;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;

  // Running sums in double so long sessions do not drift or stall at float resolution.
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  double fixedTime_ = 0.0;
  double accumulator_ = 0.0;  // scaled time not yet covered by fixed steps

  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
