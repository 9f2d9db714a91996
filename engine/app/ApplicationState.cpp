/*
 * Holds the setters that check their input, and the quit request. The VSync count is clamped,
 * while a bad timeout, size or dpi is logged and the old value kept.
 */
#include "engine/app/ApplicationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void ApplicationState::Quit(int exitCode) {
  // Quit(3) followed by Quit(0) leaves the exit code at 3.
  if (quitRequested_) return;
  quitRequested_ = true;
  exitCode_ = exitCode;
}

void ApplicationState::SetVSyncCount(int count) {
  vSyncCount_ = std::clamp(count, 0, MaximumVSyncCount);
}

void ApplicationState::SetSleepTimeout(int timeout) {
  // Qualified with engine:: because the member function SleepTimeout hides the type's name inside
  // this class.
  bool special =
      timeout == engine::SleepTimeout::NeverSleep || timeout == engine::SleepTimeout::SystemSetting;
  if (!special && timeout <= 0) {
    Log::Warning("Screen: ignored sleep timeout " + std::to_string(timeout) +
                 "; use seconds, NeverSleep or SystemSetting");
    return;
  }
  sleepTimeout_ = timeout;
}

void ApplicationState::SetScreenSize(int width, int height) {
  // Both sides are checked before either is stored, so width and height change together.
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen: ignored size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

void ApplicationState::SetDpi(float dpi) {
  // NaN would pass the `< 0` test, hence the separate finite check.
  if (!std::isfinite(dpi) || dpi < 0.0f) {
    Log::Warning("Screen: ignored dpi " + std::to_string(dpi));
    return;
  }
  dpi_ = dpi;
}

}  // namespace engine
