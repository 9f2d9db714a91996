// The real window on a virtual X display: the shipped game opens in it, a click at the centre of the start
// screen goes through the window library's own event queue, and the game screen comes up. Skipped, with
// the reason, only where no X server can start.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/content/GuiScreenType.h"
#include "core/managers/GameManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/math/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GLDevice.h"
#include "engine/render/passes/OverlayRenderer.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace window_test {
namespace {

using tapfit::GuiScreenType;

// An Xvfb on a display it picks itself (-displayfd), stopped with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
      why_ = "no pipe for Xvfb";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      close(fds[0]);
      why_ = "cannot start Xvfb";
      return;
    }
    // Xvfb writes the display's number once it accepts clients; a closed pipe means it failed.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(fds[0]);
    if (number.empty()) {
      why_ = "Xvfb did not start (is it installed?)";
      return;
    }
    display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  const std::string& Name() const { return display_; }
  const std::string& Why() const { return why_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string why_;
};

class WindowTest : public testsupport::EngineTest {
 protected:
  WindowTest() { engine::Random::InitState(3); }
  ~WindowTest() override {
    // The device's GL objects go while the window's context is still there.
    if (auto* pipeline = Engine().FindModule<engine::RenderPipeline>()) pipeline->SetDevice(nullptr);
    window.reset();
  }

  // One frame as the host runs it: the window's events, the frame, the picture shown.
  void Frame() {
    window->PumpEvents(Engine());
    Engine().Step(kFrame);
    Engine().Module<engine::RenderPipeline>().FinishFrame();
    window->Present();
  }

  template <class Done>
  bool FramesUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  void PushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.button.which = 0;  // a real mouse, not one made up from a touch
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  VirtualDisplay display;
  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
  std::unique_ptr<engine::Window> window;
};

TEST_F(WindowTest, AClickOnTheStartScreenBringsUpTheGameScreen) {
  if (display.Name().empty()) GTEST_SKIP() << "no X server: " << display.Why();
  setenv("DISPLAY", display.Name().c_str(), 1);
  std::string why;
  window = engine::Window::Open(engine::WindowOptions{}, why);
  ASSERT_NE(window, nullptr) << why;
  auto device = engine::GLDevice::Create({.offscreen = false});
  ASSERT_NE(device, nullptr);
  Engine().Module<engine::RenderPipeline>().SetDevice(std::move(device));
  engine::InstallPassRenderers(Engine());
  Engine().GetApplication().SetScreenSize(window->DrawableWidth(), window->DrawableHeight());

  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(FramesUntil([&] { return game.ScreenOf(GuiScreenType::Start) != nullptr; }, 120));
  ASSERT_TRUE(FramesUntil([&] { return !game.Game()->IsTouchLocked(); }, 300)) << "the start screen settles";
  EXPECT_EQ(game.ScreenOf(GuiScreenType::Game), nullptr);

  const engine::WindowOptions size;
  PushButton(SDL_MOUSEBUTTONDOWN, size.width / 2, size.height / 2);
  Frame();
  PushButton(SDL_MOUSEBUTTONUP, size.width / 2, size.height / 2);
  EXPECT_TRUE(FramesUntil([&] { return game.ScreenOf(GuiScreenType::Game) != nullptr; }, 300))
      << "the click through the window started the game";
}

}  // namespace
}  // namespace window_test
