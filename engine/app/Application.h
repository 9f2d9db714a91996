#pragma once
// Game code's view of the running application (see ApplicationState).
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs.

#include <string>

#include "engine/app/RuntimePlatform.h"

namespace engine {

class Application {
 public:
  Application() = delete;

  static const std::string& Version();
  static RuntimePlatform Platform();
  static bool IsMobilePlatform();
  static bool IsDebugBuild();
  static bool IsPlaying();
  static const std::string& DataPath();
  static const std::string& StreamingAssetsPath();
  static const std::string& PersistentDataPath();
  static const std::string& TemporaryCachePath();
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool IsFocused();
  static bool RunInBackground();
  static void SetRunInBackground(bool run);
};

}  // namespace engine
