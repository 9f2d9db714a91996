#pragma once
// Game code's view of the running engine's screen (see ApplicationState).
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs.

#include "engine/app/ScreenOrientation.h"
#include "engine/app/SleepTimeout.h"

namespace engine {

class Screen {
 public:
  Screen() = delete;

  static int Width();
  static int Height();
  static float Dpi();
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // Seconds, or engine::SleepTimeout::NeverSleep / SystemSetting.
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
