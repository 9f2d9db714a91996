#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, portrait by default, resizable
// and high-DPI aware. PumpEvents turns the window's events into what the engine understands: mouse
// buttons and touches into the input state (the left button is the mouse pointer, touches are fingers
// by index, and mouse events the window library makes up from touches are dropped so a finger is never
// also a mouse), Escape into the Back key, focus and minimising into the application's focus and pause
// notices, closing into a quit, and the drawable size into the engine's screen size.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
  std::string title = "tapfit";
  int width = 540;  // in window units; the drawable may have more pixels on a high-DPI screen
  int height = 960;
  int samples = 4;  // multisampling of the window's framebuffer; 0 for none
};

class Window {
 public:
  // nullptr when no window can open (no display, no OpenGL 3.3); `why` then says what failed.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& why);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Called when the window becomes visible (true) or hidden / minimised (false).
  std::function<void(bool)> onVisibilityChanged;

  // Hands every waiting event to `engine` and keeps its screen size and frame settings in step
  // (vertical sync from QualitySettings, the screen saver from Screen's sleep timeout).
  void PumpEvents(Engine& engine);
  void Present();

  int DrawableWidth() const;
  int DrawableHeight() const;
  bool Visible() const;

  struct Handles;

 private:
  explicit Window(std::unique_ptr<Handles> handles);
  std::unique_ptr<Handles> handles_;
};

// Paces the frames of a window at the application's target frame rate when vertical sync does not,
// and measures each frame's delta.
class FramePacer {
 public:
  FramePacer();
  // Waits out the rest of the frame for `targetFrameRate` (nothing when it is 0 or less, or when
  // `vSyncCount` is above 0 and the display paces the frames), then returns the seconds since the last
  // call, at most a tenth of a second so a stall does not leap the game ahead.
  float Wait(int targetFrameRate, int vSyncCount);

 private:
  double last_;
  double next_;
};

}  // namespace engine
