#pragma once
// Game code's view of the running engine's frame-pacing settings (see ApplicationState).
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs.

namespace engine {

class QualitySettings {
 public:
  QualitySettings() = delete;

  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace engine
