/*
 * Turns each frame's real delta into scaled, unscaled and real time, and hands out the scaled part
 * as fixed steps. BeginFrame fills an accumulator that NextFixedStep drains, and a remainder too
 * short for a step carries over to the next frame. The setters only change values that later calls
 * read.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Float deltas land a hair short of an exact multiple of the step (0.05 against three 1/60 steps);
// a microsecond of slack keeps such a frame from losing its last step.
constexpr double StepTolerance = 1e-6;

}  // namespace

void Clock::BeginFrame(float unscaledDelta) {
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  // Covers a step loop that was left before NextFixedStep returned false.
  inFixedStep_ = false;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = std::min(unscaledDelta * timeScale_, maximumDeltaTime_);
  unscaledTime_ += unscaledDelta;
  realtime_ += unscaledDelta;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
}

bool Clock::NextFixedStep() {
  if (accumulator_ + StepTolerance < fixedDeltaTime_) {
    inFixedStep_ = false;
    return false;
  }
  // The tolerance can admit a step slightly before its full length has accumulated, so the
  // difference is held at zero.
  accumulator_ = std::max(0.0, accumulator_ - fixedDeltaTime_);
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

void Clock::AdvanceRealtime(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) realtime_ += seconds;
}

void Clock::SetFixedDeltaTime(float seconds) {
  if (!std::isfinite(seconds)) {
    Log::Warning("Clock: ignored a fixed delta time that is not a finite number");
    return;
  }
  fixedDeltaTime_ = std::max(seconds, MinimumFixedDeltaTime);
}

void Clock::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Warning("Clock: ignored maximum delta time " + std::to_string(seconds) + "; it must be positive");
    return;
  }
  maximumDeltaTime_ = seconds;
}

void Clock::SetTimeScale(float scale) {
  // std::clamp would let NaN through, since comparisons with it are false.
  if (std::isnan(scale)) scale = 0.0f;
  timeScale_ = std::clamp(scale, 0.0f, MaximumTimeScale);
}

}  // namespace engine
