// The play loop as a player meets it, from Scenes/Main through the real UI event system: the start
// screen over a running level, the game screen's taps, a completed level and the win screen's continue
// into the next level with the saved place moved on, a miss with the lose screen and its restart, the
// game screen's own restart button, and the progress bar catching up with the level.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/content/GuiScreenType.h"
#include "core/managers/GameManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/touch/TouchManager.h"
#include "engine/java/JavaValue.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "game/hud/ProgressBar.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/path/CameraAnchor.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LoseScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/WinScreen.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace play_loop_test {
namespace {

using engine::LogType;
using tapfit::GuiScreenType;
using tapfit::LevelsManager;

// Member order matters in this fixture: the recording Java runtime is declared before the game, so
// it is in place when ShippedGame is built and outlives it on the way down. Each test then drives
// the one game through taps and steps, and reads results from the level, the screens, the saved
// prefs, the recorded Java calls and the log.
class PlayLoopTest : public testsupport::EngineTest {
 protected:
  // The body runs after the members are built but before a test calls game.Start(), so draws from
  // engine::Random while the game is played repeat from run to run.
  PlayLoopTest() { engine::Random::InitState(11); }

  // Started, the start screen settled and touched: the game screen in place and taking taps.
  tapfit::GameScreen* ToGameScreen() {
    // ASSERT macros cannot be used here because the helper returns a value. A null result carries
    // the failure instead, so callers wrap the call in ASSERT_NE before they use the pointer.
    EXPECT_TRUE(game.Start());
    if (!game.WaitForScreen(GuiScreenType::Start)) return nullptr;
    game.Tap(game.OpenSpace());
    // The cast of a null pointer is null too, so one null result covers both a screen that never
    // came and a screen of another type.
    return dynamic_cast<tapfit::GameScreen*>(game.WaitForScreen(GuiScreenType::Game));
  }

  // Taps the current object into place and waits until the next one is in play (or the level is done).
  void Place() {
    // Read before the tap, because a hit moves the index on. After the last object the level
    // completes instead, which is why the wait below accepts either outcome.
    const int placing = game.CurrentLevel()->CurrentObjectIndex();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's next
    // lines still run.
    ASSERT_TRUE(game.TapOnTarget()) << game.CurrentObject()->Name();
    ASSERT_TRUE(game.StepUntil(
        [&] {
          return game.CurrentLevel()->CurrentObjectIndex() > placing || game.CurrentLevel()->IsCompleted();
        },
        180));
  }

  static std::string LevelText(const tapfit::GameScreen& screen) { return screen.levelText->GetText(); }
  // Reads the place back from the prefs and not from the LevelsManager, so it shows what a new
  // session would find. The result -1 means nothing was saved, which keeps it apart from index 0,
  // the first level.
  static int SavedPlace() {
    const std::optional<LevelsManager::Data> saved =
        tapfit::CustomPlayerPrefs::GetObjectValue<LevelsManager::Data>(LevelsManager::LevelsManagerDataKey);
    return saved ? saved->currentLevelIndex : -1;
  }
  // Counts the calls made through the Java bridge whose first argument is the event name. The
  // empty check has to come before args[0] is read.
  int RichEvents(const std::string& name) const {
    int count = 0;
    for (const auto& call : java->Calls()) {
      if (call.method == "ZnAppsflyerLogRichEvent" && !call.args.empty() &&
          call.args[0] == engine::JavaValue(name))
        ++count;
    }
    return count;
  }
  // Looks at what the log holds at the moment of the call, so it belongs at the end of a test.
  // Entries of types other than Error are let through.
  void ExpectNoErrors() {
    for (const engine::LogEntry& entry : LogSink().Entries())
      EXPECT_NE(entry.type, LogType::Error) << entry.message;
  }

  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
};

TEST_F(PlayLoopTest, TheStartScreenComesUpOverARunningLevelAndATouchAfterItsAnimationStartsTheGame) {
  ASSERT_TRUE(game.Start());
  game.Step();
  ASSERT_NE(game.Game()->GameController(), nullptr);
  EXPECT_NE(dynamic_cast<tapfit::StartScreen*>(game.ScreenOf(GuiScreenType::Start)), nullptr);
  ASSERT_NE(game.CurrentLevel(), nullptr);
  EXPECT_EQ(game.Levels()->CurrentLevelIndex(), 0);
  game.Step();
  EXPECT_TRUE(game.Ready()) << "the first key object already travels behind the start screen";

  // Still animating in: touches are off, so this one ends without effect.
  EXPECT_TRUE(game.Game()->IsTouchLocked());
  // Had this tap been kept for later, the game screen would be up after the wait. The start screen
  // is still there instead, so a touch made under the lock is dropped.
  game.Tap(game.OpenSpace());
  ASSERT_NE(game.WaitForScreen(GuiScreenType::Start), nullptr);
  EXPECT_EQ(game.ScreenOf(GuiScreenType::Game), nullptr);

  // The same tap at the same open spot, now with the screen settled, is the one that counts.
  game.Tap(game.OpenSpace());
  auto* screen = dynamic_cast<tapfit::GameScreen*>(game.WaitForScreen(GuiScreenType::Game));
  ASSERT_NE(screen, nullptr) << "the start screen hid itself and the game screen took its place";
  EXPECT_EQ(LevelText(*screen), "LEVEL 1");
  // The touch that leaves the start screen must not also reach the level as a placement: the index
  // stays at 0 and the object is still waiting for its tap.
  EXPECT_EQ(game.CurrentLevel()->CurrentObjectIndex(), 0) << "the start touch puts nothing";
  EXPECT_TRUE(game.Ready());
  EXPECT_FALSE(LogSink().Contains(LogType::Error, "No SimpleManager"));
  ExpectNoErrors();
}

TEST_F(PlayLoopTest, WellTimedTapsCompleteTheLevelAndContinueStartsTheNextWithTheSavedPlaceMovedOn) {
  ASSERT_NE(ToGameScreen(), nullptr);
  // Index 0 is already stored before the first win, since a missing entry would read as -1.
  EXPECT_EQ(SavedPlace(), 0);
  // One Place call is made for each object of the level, so the last of them ends on IsCompleted.
  const int count = static_cast<int>(game.CurrentLevel()->movableObjects.size());
  for (int i = 0; i < count; ++i)
    Place();

  auto* win = dynamic_cast<tapfit::WinScreen*>(game.WaitForScreen(GuiScreenType::Win, 600));
  ASSERT_NE(win, nullptr);
  // The celebration sits in front of the main camera for two seconds.
  engine::Transform* camera = engine::Camera::Main()->GetTransform();
  // This has to be an ASSERT, since the next line reads child 0.
  ASSERT_EQ(camera->ChildCount(), 1);
  EXPECT_EQ(camera->GetChild(0)->LocalPosition(), tapfit::WinScreen::kEffectLocalPosition);
  // The cast drops any fraction of a step, so two extra steps make sure the effect's whole time
  // has passed before the child count is read again.
  game.Step(static_cast<int>(tapfit::WinScreen::kEffectSeconds / kFrame) + 2);
  EXPECT_EQ(camera->ChildCount(), 0);
  EXPECT_EQ(SavedPlace(), 0) << "the place moves on with the continue, not with the win";

  // Continue is what moves the place on. The saved index is 0 just before this press and 1 once
  // the next game screen is up.
  game.Press(*win->continueButton);
  auto* screen = dynamic_cast<tapfit::GameScreen*>(game.WaitForScreen(GuiScreenType::Game));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game.Levels()->CurrentLevelIndex(), 1);
  EXPECT_EQ(SavedPlace(), 1);
  EXPECT_EQ(LevelText(*screen), "LEVEL 2");
  EXPECT_EQ(screen->progressBar->Progress(), 0.0f) << "a fresh game screen starts from an empty bar";
  EXPECT_EQ(game.ScreenOf(GuiScreenType::Start), nullptr) << "the start screen is not shown again";
  // One finish for the completed level, and two starts: one for that level and one for the level
  // that follows it.
  EXPECT_EQ(RichEvents("level_finish"), 1);
  EXPECT_EQ(RichEvents("level_start"), 2);
  ExpectNoErrors();
}

TEST_F(PlayLoopTest, AMissShowsTheLoseScreenWhoseRestartBeginsAttemptTwoFromTheFirstObject) {
  ASSERT_NE(ToGameScreen(), nullptr);
  // The pointer is kept for the whole test, because a restart reuses the same Level object and
  // does not build a new one.
  tapfit::Level* level = game.CurrentLevel();
  // Placing one object first brings the index to 1, so finding 0 after the restart shows a real
  // reset.
  Place();
  ASSERT_TRUE(game.TapOffTarget());
  auto* lose = dynamic_cast<tapfit::LoseScreen*>(game.WaitForScreen(GuiScreenType::Loose, 240));
  ASSERT_NE(lose, nullptr) << "the Loose screen carries LoseScreen";
  // The miss leaves the attempt at 1. It is the restart that raises it to 2.
  EXPECT_EQ(level->AttemptCounter(), 1);

  game.Press(*lose->restartButton);
  EXPECT_EQ(level->AttemptCounter(), 2);
  EXPECT_EQ(level->CurrentObjectIndex(), 0);
  // Starts at 1 because object 0 is the one back in play and so is not expected to be hidden.
  for (std::size_t i = 1; i < level->movableObjects.size(); ++i)
    EXPECT_FALSE(level->movableObjects[i]->GetGameObject()->ActiveSelf())
        << "object " << i << " hidden again";
  const auto* first = level->movableObjects[0]->GetComponent<tapfit::CameraAnchor>();
  EXPECT_EQ(engine::Camera::Main()->GetTransform()->Position(), first->CameraPosition())
      << "the camera jumps back to the first object at once";

  ASSERT_NE(game.WaitForScreen(GuiScreenType::Game), nullptr);
  // A failed attempt is reported as finished, unlike one given up through the game screen's own
  // restart button.
  EXPECT_EQ(RichEvents("level_finish"), 1);
  EXPECT_EQ(RichEvents("level_start"), 2);
  Place();  // the new attempt plays
  EXPECT_EQ(level->CurrentObjectIndex(), 1);
  ExpectNoErrors();
}

TEST_F(PlayLoopTest, TheGameScreensRestartButtonRestartsWithoutPuttingTheObject) {
  tapfit::GameScreen* screen = ToGameScreen();
  ASSERT_NE(screen, nullptr);
  tapfit::Level* level = game.CurrentLevel();
  int touchesBegun = 0;
  // Kept in a named variable because Add and Remove must be given the same handler. It holds a
  // reference to the local counter while the event is static, so it has to be removed before the
  // test ends; an ASSERT placed between the two calls could return early and leave it subscribed.
  const tapfit::TouchManager::TouchEvent::Handler onBegan = [&touchesBegun](int, const tapfit::TouchInfo&) {
    ++touchesBegun;
  };
  tapfit::TouchManager::OnTouchBegan.Add(onBegan);

  const engine::Vector2 restart = game.CenterOf(*screen->restartButton);
  // The press is split into down and up so that the state can be checked while the finger is still
  // on the button.
  game.TouchDown(restart);
  EXPECT_EQ(touchesBegun, 0) << "the button takes the press; the touch area beneath never hears it";
  EXPECT_TRUE(game.Ready()) << "the key object was not put";
  game.TouchUp(restart);
  tapfit::TouchManager::OnTouchBegan.Remove(onBegan);

  EXPECT_EQ(level->AttemptCounter(), 2);
  EXPECT_EQ(RichEvents("level_start"), 2);
  EXPECT_EQ(RichEvents("level_finish"), 0) << "the abandoned attempt is not reported as finished";
  // If the press had also put the object off target, the lose screen would turn up within these
  // steps.
  game.Step(150);  // longer than a miss takes to fail
  EXPECT_EQ(game.ScreensOnScreen().size(), 1u);
  EXPECT_NE(game.ScreenOf(GuiScreenType::Game), nullptr) << "the game screen stays";
  ExpectNoErrors();
}

TEST_F(PlayLoopTest, TheBarCatchesUpWithTheFirstOfFourObjectsInAThirdOfASecond) {
  // The saved place is the second level, which has four objects.
  tapfit::CustomPlayerPrefs::SetObjectValue(LevelsManager::LevelsManagerDataKey, LevelsManager::Data{{}, 1},
                                            true);
  // The place has to be stored before this call, because it starts the game, which then opens on
  // the saved level. The stored index 1 is shown as LEVEL 2.
  tapfit::GameScreen* screen = ToGameScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(game.CurrentLevel()->movableObjects.size(), 4u);
  EXPECT_EQ(LevelText(*screen), "LEVEL 2");
  const tapfit::ProgressBar& bar = *screen->progressBar;

  ASSERT_TRUE(game.TapOnTarget());
  // Stops at the first step in which the level's progress leaves zero. One of four objects gives 1
  // / 4 = 0.25 at once, while the bar has hardly begun to move.
  ASSERT_TRUE(game.StepUntil([&] { return game.CurrentLevel()->Progress() > 0; }, 180));
  EXPECT_FLOAT_EQ(game.CurrentLevel()->Progress(), 0.25f);
  EXPECT_LT(bar.Progress(), 0.05f) << "the bar starts from where it was";
  // After nine steps the bar is on its way, between 0.05 and 0.25. Ten steps later it has arrived
  // and stands at the level's value without running past it.
  game.Step(9);
  EXPECT_GT(bar.Progress(), 0.05f);
  EXPECT_LT(bar.Progress(), 0.25f);
  game.Step(10);
  EXPECT_FLOAT_EQ(bar.Progress(), 0.25f);
  ExpectNoErrors();
}

}  // namespace
}  // namespace play_loop_test
