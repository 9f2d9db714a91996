/*
 * Puts the SDL2 window behind the engine's own types. Open builds the video subsystem, window and
 * context in that order and hands them to Handles, which releases them in reverse. PumpEvents
 * drains SDL's queue into input and application calls, then compares the drawable size, swap
 * interval and sleep timeout with the values last applied and acts only on differences. FramePacer
 * shares no state with Window: it keeps its own schedule on SDL's performance counter.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct KeyMapping {
  SDL_Keycode sdl;
  KeyCode key;
};

// Keys outside the letter and digit runs. The size is written out: a row added without raising 22
// does not compile, and too large a size leaves zeroed rows that would match SDLK_UNKNOWN.
constexpr std::array<KeyMapping, 22> kKeys{{
    {SDLK_ESCAPE, KeyCode::Escape},  // the Back key of a phone
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F12, KeyCode::F12},
}};

// Letters and digits map by offset, so KeyCode has to keep A to Z and Alpha0 to Alpha9
// consecutive: SDLK_c gives A + 2. None makes PumpEvents drop the key.
KeyCode ToKeyCode(SDL_Keycode sdl) {
  if (sdl >= SDLK_a && sdl <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdl - SDLK_a));
  if (sdl >= SDLK_0 && sdl <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdl - SDLK_0));
  for (const KeyMapping& mapping : kKeys) {
    if (mapping.sdl == sdl) return mapping.key;
  }
  return KeyCode::None;
}

bool IsTextEditingKey(KeyCode key) {
  switch (key) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
    case KeyCode::Return:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
      return true;
    default:
      return false;
  }
}

// SDL numbers mouse buttons from 1 (left, middle, right); the input state 0 left, 1 right, 2 middle.
int ToMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // PumpEvents ignores a negative button, so the extra side buttons never reach the input
      // state.
      return -1;
  }
}

}  // namespace

// Create this only after SDL_InitSubSystem has succeeded, because the destructor quits the
// subsystem unconditionally.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::vector<SDL_FingerID> fingers;  // by finger index; a lifted finger leaves its slot to the next
  // Lies outside the clamped range of real intervals, so the first PumpEvents always applies one.
  int swapInterval = -1;
  int sleepTimeout = 0;
  // A flag rather than a special timeout value forces the first application, even when the timeout
  // equals the initial 0.
  bool sleepApplied = false;
  bool visible = true;
  // Pairs the pause notices: hidden after minimised pauses once, and the first shown event of a
  // new window sends no resume.
  bool minimized = false;

  // The context goes before its window and both before the subsystem. The null checks let a
  // half-finished Open unwind through here.
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Finds the slot of a finger, or with `claim` gives it the first free one. If fingers in slots 0
  // and 1 are down and the first lifts, slot 0 becomes -1 and the next finger takes it, while the
  // other stays 1. Without `claim` an unknown finger gives -1.
  int FingerIndex(SDL_FingerID id, bool claim) {
    auto it = std::find(fingers.begin(), fingers.end(), id);
    if (it != fingers.end()) return static_cast<int>(it - fingers.begin());
    if (!claim) return -1;
    it = std::find(fingers.begin(), fingers.end(), SDL_FingerID(-1));
    if (it != fingers.end()) {
      *it = id;
      return static_cast<int>(it - fingers.begin());
    }
    fingers.push_back(id);
    return static_cast<int>(fingers.size() - 1);
  }

  // Window units to drawable pixels, origin at the bottom left as the input state counts.
  Vector2 ToPixels(float x, float y) const {
    // A mouse at (100, 200) in a 540x960 window with a 1080x1920 drawable becomes (200, 1520). The
    // lower bound of 1 on the window size keeps the division defined.
    int windowW = 1, windowH = 1, drawW = 1, drawH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    const float sx = static_cast<float>(drawW) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(drawH) / static_cast<float>(std::max(windowH, 1));
    return {x * sx, static_cast<float>(drawH) - y * sy};
  }

  // SDL reports fingers as fractions of the window from the top left, so only the drawable size is
  // needed: (0.25, 0.25) on 1080x1920 gives (270, 1440).
  Vector2 FingerPixels(const SDL_TouchFingerEvent& finger) const {
    int drawW = 1, drawH = 1;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    return {finger.x * static_cast<float>(drawW), (1.0f - finger.y) * static_cast<float>(drawH)};
  }

  void SetVisible(bool now, Window& owner) {
    if (visible == now) return;
    visible = now;
    if (owner.onVisibilityChanged) owner.onVisibilityChanged(now);
  }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& why) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");       // a mouse is never also a finger
  // SDL reads this hint while starting video, so it has to be set before the subsystem.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game decides through its sleep timeout
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // From here each early return destroys the handles and so quits the subsystem; the return above
  // has nothing to undo.
  auto handles = std::make_unique<Handles>();
  // SDL applies these attributes when it creates the window and context, so setting them later
  // would have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  if (options.samples > 1) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples);
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!handles->window && options.samples > 1) {
    // Some displays have no multisampled visual: a window without beats no window.
    Log::Warning(std::string("Window: no multisampled window (") + SDL_GetError() + "); opening one without");
    // The attributes persist between calls; without clearing them the second attempt would ask for
    // the same multisampling.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
  }
  if (!handles->window) {
    why = std::string("SDL window: ") + SDL_GetError();
    return nullptr;
  }
  handles->context = SDL_GL_CreateContext(handles->window);
  if (!handles->context) {
    why = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(handles->window, handles->context);
  // The constructor is private, which rules out make_unique.
  return std::unique_ptr<Window>(new Window(std::move(handles)));
}

Window::Window(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defaulted here because deleting Handles needs its complete type, which the header only declares.
Window::~Window() = default;

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(handles_->window, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(handles_->window, &w, &h);
  return h;
}

bool Window::Visible() const {
  return handles_->visible;
}

void Window::Present() {
  SDL_GL_SwapWindow(handles_->window);
}

void Window::PumpEvents(Engine& engine) {
  Handles& h = *handles_;
  InputState& input = engine.GetInput();
  ApplicationState& application = engine.GetApplication();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        application.Quit(0);
        break;
      case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode key = ToKeyCode(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        // Text editing hears the key's repeats too; the key state only its press and release.
        if (event.type == SDL_KEYDOWN && IsTextEditingKey(key)) input.PressTextKey(key);
        if (event.key.repeat) break;
        if (event.type == SDL_KEYDOWN)
          input.PressKey(key);
        else
          input.ReleaseKey(key);
        break;
      }
      case SDL_MOUSEMOTION:
        // The hint in Open stops mice from becoming touches; this check covers the opposite
        // direction.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.SetMousePosition(
            h.ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = ToMouseButton(event.button.button);
        if (button < 0) break;
        // The position goes first, so the press or release is recorded where it happened even
        // without a preceding motion event.
        input.SetMousePosition(
            h.ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        if (event.type == SDL_MOUSEBUTTONDOWN)
          input.PressMouseButton(button);
        else
          input.ReleaseMouseButton(button);
        break;
      }
      case SDL_FINGERDOWN:
        input.TouchDown(h.FingerIndex(event.tfinger.fingerId, true), h.FingerPixels(event.tfinger));
        break;
      case SDL_FINGERMOTION: {
        const int index = h.FingerIndex(event.tfinger.fingerId, false);
        // A motion never claims a slot, so a finger whose press was not seen is ignored.
        if (index >= 0) input.TouchMove(index, h.FingerPixels(event.tfinger));
        break;
      }
      case SDL_FINGERUP: {
        const int index = h.FingerIndex(event.tfinger.fingerId, false);
        if (index < 0) break;
        input.TouchUp(index, h.FingerPixels(event.tfinger));
        // The slot is freed only after TouchUp has used its index.
        h.fingers[static_cast<std::size_t>(index)] = -1;
        break;
      }
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SendApplicationFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            input.ReleaseAll();  // the releases of what is held now go to another window
            engine.SendApplicationFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            if (!h.minimized) engine.SendApplicationPause(true);
            h.minimized = true;
            h.SetVisible(false, *this);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (h.minimized) engine.SendApplicationPause(false);
            h.minimized = false;
            h.SetVisible(true, *this);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }

  const int width = DrawableWidth();
  const int height = DrawableHeight();
  // Comparing sizes on each pump also reports the initial size, with no resize event needed. A
  // zero dimension is skipped, so the last usable size stays.
  if (width > 0 && height > 0 && (width != application.ScreenWidth() || height != application.ScreenHeight()))
    application.SetScreenSize(width, height);

  const int interval = std::clamp(application.VSyncCount(), 0, ApplicationState::MaximumVSyncCount);
  if (interval != h.swapInterval) {
    // If an interval above 1 is refused, 1 is tried instead. The requested value is stored either
    // way: a refused 2 is remembered as 2 and not tried again on every pump.
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) SDL_GL_SetSwapInterval(1);
    h.swapInterval = interval;
  }
  if (!h.sleepApplied || application.SleepTimeout() != h.sleepTimeout) {
    h.sleepTimeout = application.SleepTimeout();
    h.sleepApplied = true;
    if (h.sleepTimeout == SleepTimeout::NeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

FramePacer::FramePacer() {
  last_ =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  next_ = last_;
}

float FramePacer::Wait(int targetFrameRate, int vSyncCount) {
  auto now = [] {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  };
  // While vertical sync paces the frames, next_ stands still; the lateness check below resets it
  // when pacing resumes.
  if (vSyncCount <= 0 && targetFrameRate > 0) {
    const double period = 1.0 / targetFrameRate;
    // The deadline advances by whole periods rather than from the current time, so small
    // oversleeps do not add up. At 50 frames per second, being 5 ms late shortens the next wait,
    // while over 20 ms late restarts the schedule.
    next_ += period;
    double t = now();
    if (next_ < t - period) next_ = t;  // far behind: start counting afresh rather than rush
    // Sleep most of the wait, then spin the last millisecond, which sleeping cannot hit exactly.
    while (next_ - t > 0.002) {
      // With 10 ms left this asks for 9 ms. The time is read again afterwards because SDL_Delay
      // may sleep longer than asked.
      SDL_Delay(static_cast<Uint32>((next_ - t - 0.001) * 1000));
      t = now();
    }
    while (now() < next_) {
    }
  }
  const double t = now();
  const double delta = t - last_;
  // Keeps the real time, not the capped one, so a 0.4 s stall returns 0.1 and the other 0.3 s is
  // dropped rather than carried over.
  last_ = t;
  return static_cast<float>(std::min(delta, 0.1));
}

}  // namespace engine
