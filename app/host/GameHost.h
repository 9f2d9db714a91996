#pragma once
// Where the frames of a run go: a window on the desktop (drawn with OpenGL, fed by its input events),
// an offscreen OpenGL context when a headless run wants a screenshot, or nowhere (the null renderer)
// for a plain headless run. Start before the first scene loads, so the screen already has its size.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GraphicsDevice;
class OffscreenContext;
class Window;
}  // namespace engine

namespace tapfit {

struct HostOptions {
  bool headless = false;
  // Frames to run; none in a window means until it closes. A headless run always has a count.
  std::optional<int> frames;
  std::string screenshot;   // a PNG of frame screenshotFrame, when set
  int screenshotFrame = 1;  // counted from 1
};

class GameHost {
 public:
  // nullptr when the run cannot go ahead as asked (a screenshot with no OpenGL); `why` says so.
  static std::unique_ptr<GameHost> Start(engine::Engine& engine, const HostOptions& options,
                                         std::string& why);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Runs frames until the count is reached or the application quits; returns how many ran.
  // `beforeFrame` (may be empty) runs ahead of each frame, after the window's events.
  int Run(const std::function<void()>& beforeFrame = {});
  // Drawing into a window (not headless, and the window opened).
  bool Windowed() const { return window_ != nullptr; }
  // False when a screenshot was asked for and not written.
  bool ScreenshotOk() const { return !wantScreenshot_ || screenshotWritten_; }

 private:
  GameHost(engine::Engine& engine, HostOptions options);
  void AfterFrame(int frame);

  engine::Engine& engine_;
  HostOptions options_;
  std::unique_ptr<engine::OffscreenContext> offscreen_;
  std::unique_ptr<engine::Window> window_;
  bool wantScreenshot_ = false;
  bool screenshotWritten_ = false;
};

}  // namespace tapfit
