#pragma once
// The shipped game as the executable starts it, for tests that play it through the real input path:
// Scenes/Main from the repository's assets on a 1080 x 1920 portrait screen, frames of a fixed step,
// touches injected into the engine's InputState (so they travel the UI event system like a finger's),
// button presses at their rectangles' centres, and waits for screens.
//
//   testsupport::ShippedGame game(Engine());
//   ASSERT_TRUE(game.Start());
//   game.Step();
//   game.Tap(game.OpenSpace());
//   ASSERT_NE(game.WaitForScreen(tapfit::GuiScreenType::Game), nullptr);

#include <functional>
#include <vector>

#include "core/content/GuiScreenType.h"
#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace tapfit {
class ApplicationManager;
class GameManager;
class GuiBaseScreen;
class Level;
class LevelsManager;
class MovableObject;
class ScreenController;
}  // namespace tapfit

namespace testsupport {

class ShippedGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  // Points `engine` at the shipped assets and its screen at the portrait size, and reads the GUID table.
  explicit ShippedGame(engine::Engine& engine);

  // Loads the first scene, whose application object runs the start-up; false when it did not start.
  bool Start();

  void Step(int frames = 1);
  // Steps until `done` holds, at most `maxFrames` frames; whether it holds.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

  // One frame each: the touch goes into the input state and the frame delivers it.
  void TouchDown(engine::Vector2 at, int finger = 0);
  void TouchUp(engine::Vector2 at, int finger = 0);
  // Down in one frame, up in the next.
  void Tap(engine::Vector2 at, int finger = 0);
  // A tap at the centre of the button's rectangle on screen.
  void Press(const engine::Button& button);
  static engine::Vector2 CenterOf(const engine::Component& uiElement);
  // The middle of the screen: no control of any shipped screen lies there, so a touch reaches the
  // full-screen touch area.
  engine::Vector2 OpenSpace() const;

  tapfit::ApplicationManager* Application() const;
  tapfit::GameManager* Game() const;
  tapfit::LevelsManager* Levels() const;
  tapfit::Level* CurrentLevel() const;
  tapfit::MovableObject* CurrentObject() const;
  tapfit::ScreenController* Screens() const;

  // The screens on screen, oldest first.
  std::vector<tapfit::GuiBaseScreen*> ScreensOnScreen() const;
  // The newest screen of `type` on screen, or none.
  tapfit::GuiBaseScreen* ScreenOf(tapfit::GuiScreenType type) const;
  // Steps until `type` is the only screen on screen and nothing animates (touches unlocked); that
  // screen, or none.
  tapfit::GuiBaseScreen* WaitForScreen(tapfit::GuiScreenType type, int maxFrames = 300);

  // The current key object is travelling (not paused, gliding or thrown).
  bool Ready() const;
  // Where the current key object stands now would count as a hit, judged as its target judges a stop.
  bool OnTarget() const;
  // Steps until the current key object is inside (or outside) its target, then touches the open space:
  // the touch begins, the game screen hands it to the level, the finger lifts in the next frame. False
  // when that moment never came.
  bool TapOnTarget(int maxFrames = 900);
  bool TapOffTarget(int maxFrames = 900);

 private:
  bool TapWhen(const std::function<bool()>& moment, int maxFrames);

  engine::Engine& engine_;
};

}  // namespace testsupport
