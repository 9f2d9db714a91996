#pragma once
// Game code's view of the running engine's clock (see Clock for what each value means).
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs.

#include <cstdint>

namespace engine {

class Time {
 public:
  Time() = delete;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float GameTime();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float FixedTime();
  static std::int64_t FrameCount();
  static bool InFixedStep();
};

}  // namespace engine
