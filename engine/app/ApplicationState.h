#pragma once
// Facts about the running application and the settings it asks of the device. The platform layer
// fills in the facts (platform, paths, screen, focus); game code reads them and changes the settings
// through the Application, Screen and QualitySettings facades. Setters with a range log a warning
// for a value outside it and keep the previous one, unless they say otherwise.
//
// Paths are UTF-8 text with '/' separators, as the rest of the system handles them.

#include <string>

#include "engine/app/RuntimePlatform.h"
#include "engine/app/ScreenOrientation.h"
#include "engine/app/SleepTimeout.h"

namespace engine {

class ApplicationState {
 public:
  static constexpr int MaximumVSyncCount = 4;

  const std::string& Version() const { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }

  RuntimePlatform Platform() const { return platform_; }
  void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
  bool IsMobilePlatform() const { return platform_ != RuntimePlatform::Desktop; }

  bool IsDebugBuild() const { return debugBuild_; }
  void SetDebugBuild(bool debugBuild) { debugBuild_ = debugBuild; }

  bool IsPlaying() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }

  // Read-only game data shipped with the application.
  const std::string& DataPath() const { return dataPath_; }
  void SetDataPath(std::string path) { dataPath_ = std::move(path); }
  // Files shipped as they are, read at run time (the "guids" table).
  const std::string& StreamingAssetsPath() const { return streamingAssetsPath_; }
  void SetStreamingAssetsPath(std::string path) { streamingAssetsPath_ = std::move(path); }
  // Writable, kept between runs.
  const std::string& PersistentDataPath() const { return persistentDataPath_; }
  void SetPersistentDataPath(std::string path) { persistentDataPath_ = std::move(path); }
  // Writable, may be emptied by the system.
  const std::string& TemporaryCachePath() const { return temporaryCachePath_; }
  void SetTemporaryCachePath(std::string path) { temporaryCachePath_ = std::move(path); }

  // Asks the frame loop to stop after the current frame. The first request's exit code wins.
  void Quit(int exitCode = 0);
  bool IsQuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

  bool IsFocused() const { return focused_; }
  void SetFocused(bool focused) { focused_ = focused; }
  // Whether frames keep running while the application is not focused.
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }

  // Frames per second to aim for; 0 or less leaves the pace to the platform. Ignored while
  // VSyncCount is above 0, which paces frames to the display instead.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  // Display refreshes per frame, 0 (off) to MaximumVSyncCount; values outside are clamped.
  int VSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count);

  ScreenOrientation Orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
  // Seconds, or SleepTimeout::NeverSleep or SleepTimeout::SystemSetting.
  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout);

  // The screen (or window) in pixels; both must be positive.
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  // Dots per inch; 0 when unknown.
  float Dpi() const { return dpi_; }
  void SetDpi(float dpi);

 private:
  std::string version_ = "0.1.0";
  RuntimePlatform platform_ = RuntimePlatform::Desktop;
  bool debugBuild_ = false;
  bool playing_ = false;

  std::string dataPath_;
  std::string streamingAssetsPath_;
  std::string persistentDataPath_;
  std::string temporaryCachePath_;

  bool quitRequested_ = false;
  int exitCode_ = 0;
  bool focused_ = true;
  bool runInBackground_ = false;

  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
  int sleepTimeout_ = SleepTimeout::SystemSetting;

  // A portrait phone until the platform says otherwise.
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  float dpi_ = 420.0f;
};

}  // namespace engine
