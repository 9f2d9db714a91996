/*
 * Follows touches from the engine's input through a full-screen handler to the touch manager's
 * events, and checks how the game manager's touch lock cuts that path. Taking the lock switches
 * the event system's object off and ends the touches in progress, and releasing it switches the
 * object on again. A finger held across a lock stays unheard until it is pressed anew. The later
 * tests disable, destroy and rebuild the handler to see that it follows the lock state and leaves
 * no touch open.
 */
#include "core/touch/TouchesHandler.h"

#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/touch/TouchManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/format/Format.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::Vector2;
using tapfit::GameManager;
using tapfit::TouchesHandler;
using tapfit::TouchInfo;
using tapfit::TouchManager;
using Log = std::vector<std::string>;

// Touches go in through the engine's input, as the platform reports them, and come out of the
// TouchManager's events: "<event> <finger> (x,y)" with the newest sample, "[...]" for the whole history.
class TouchesHandlerTest : public testsupport::EngineTest {
 protected:
  TouchesHandlerTest() {
    TouchManager::OnTouchBegan.Add(began);
    TouchManager::OnTouchMove.Add(moved);
    TouchManager::OnTouchEnded.Add(ended);
  }
  // The events are static and outlive the fixture, so handlers that capture `this` have to come
  // off here.
  ~TouchesHandlerTest() override {
    TouchManager::OnTouchBegan.Remove(began);
    TouchManager::OnTouchMove.Remove(moved);
    TouchManager::OnTouchEnded.Remove(ended);
  }

  GameManager& gameManager = *GameObject::Create("GameManager")->AddComponent<GameManager>();
  TouchManager& touchManager = *GameObject::Create("TouchManager")->AddComponent<TouchManager>();
  EventSystem& system = *GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  // MakeHandler stores the address of `system`, so this member must be declared after it: members
  // are initialised in declaration order.
  TouchesHandler* handler = MakeHandler();
  // The object in whose name the tests take the lock and give it back.
  GameObject* holder = GameObject::Create("Screen");
  Log log;

  // A full-screen touch area, its editor data in place before it is enabled, as in a scene.
  TouchesHandler* MakeHandler() {
    GameObject* area = GameObject::Create("TouchArea");
    area->SetActive(false);
    area->AddComponent<engine::Canvas>();
    area->AddComponent<engine::Image>();  // on the canvas's own object: the whole screen
    auto* made = area->AddComponent<TouchesHandler>();
    made->eventSystem = &system;
    area->SetActive(true);
    return made;
  }

  engine::InputState& Input() { return Engine().GetInput(); }
  bool SystemActive() const { return system.GetGameObject()->ActiveSelf(); }

 private:
  static std::string Point(Vector2 p) { return engine::Format("({0},{1})", p.x, p.y); }
  // Reads the newest sample with back(), so the history must hold at least one. A began event
  // already carries the press position.
  void Write(const char* what, int finger, const TouchInfo& info) {
    log.push_back(
        engine::Format("{0} {1} {2}", what, finger, Point(info.FingerPositionsInfo().back().position())));
  }
  TouchManager::TouchEvent::Handler began{[this](int f, const TouchInfo& i) { Write("began", f, i); }};
  TouchManager::TouchEvent::Handler moved{[this](int f, const TouchInfo& i) { Write("move", f, i); }};
  TouchManager::TouchEvent::Handler ended{[this](int f, const TouchInfo& i) {
    std::string history;
    for (const auto& sample : i.FingerPositionsInfo())
      history += Point(sample.position());
    log.push_back(engine::Format("ended {0} [{1}]", f, history));
  }};
};

TEST_F(TouchesHandlerTest, TouchesReachTheSubscribersInOrderWithTheirPositions) {
  FingerDown(0, {100, 200});
  FingerMove(0, {100, 205});  // within the drag threshold: not a move yet
  FingerMove(0, {130, 200});
  // A whole tap of a second finger falls inside the first one's drag, to show that their histories
  // do not mix.
  FingerTap(1, {500, 500});
  FingerMove(0, {150, 210});
  FingerUp(0, {160, 220});  // the up position is not recorded
  // The 5-unit move leaves no trace even in the final history, which goes straight from (100,200)
  // to (130,200).
  EXPECT_EQ(log, (Log{"began 0 (100,200)", "move 0 (130,200)", "began 1 (500,500)", "ended 1 [(500,500)]",
                      "move 0 (150,210)", "ended 0 [(100,200)(130,200)(150,210)]"}));
  EXPECT_EQ(touchManager.TouchesCount(), 0);
}

TEST_F(TouchesHandlerTest, TheLeftMouseButtonIsFingerMinusOneOnDesktop) {
  // The pointer is placed before the button goes down, so the touch begins at (10,10). Each change
  // then gets a frame of its own, so that press, move and release are seen one after another.
  Input().SetMousePosition({10, 10});
  Input().PressMouseButton(0);
  Step();
  Input().SetMousePosition({40, 10});
  Step();
  Input().ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(log, (Log{"began -1 (10,10)", "move -1 (40,10)", "ended -1 [(10,10)(40,10)]"}));

  log.clear();
  // The same press and release that made a touch on the desktop must make none on Android.
  Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android);
  Input().PressMouseButton(0);
  Step();
  Input().ReleaseMouseButton(0);
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchesHandlerTest, NothingGetsThroughWhileTouchesAreLocked) {
  // The event system goes off within this call, since no frame runs before the check.
  gameManager.LockTouches(holder);
  EXPECT_FALSE(SystemActive());
  FingerTap(0, {100, 100});
  // Finger 1 is pressed under the lock and held past it, which sets up the late release further
  // down.
  FingerDown(1, {100, 100});
  FingerMove(1, {200, 200});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(touchManager.TouchesCount(), 0);

  gameManager.UnlockTouches(holder);
  EXPECT_TRUE(SystemActive());
  FingerUp(1, {200, 200});  // went down during the lock: stays unheard
  FingerTap(0, {100, 100});
  EXPECT_EQ(log, (Log{"began 0 (100,100)", "ended 0 [(100,100)]"}));
}

TEST_F(TouchesHandlerTest, ATouchHeldWhenTheLockIsTakenEndsThereAndTheFingerIsFreeAfterwards) {
  FingerDown(0, {100, 100});
  FingerMove(0, {100, 150});
  // The lock itself ends the touch: no release is reported and no frame is stepped in between. The
  // history closes with the last move, (100,150).
  gameManager.LockTouches(holder);
  EXPECT_EQ(log, (Log{"began 0 (100,100)", "move 0 (100,150)", "ended 0 [(100,100)(100,150)]"}));
  EXPECT_EQ(touchManager.TouchesCount(), 0);

  log.clear();
  FingerMove(0, {100, 200});
  // Unlike UnlockTouches, this takes no holder.
  gameManager.ForceUnlockTouches();
  FingerMove(0, {100, 250});  // still the finger from before the lock
  FingerUp(0, {100, 250});
  EXPECT_TRUE(log.empty());
  // A new press makes finger 0 heard again, and its history starts afresh at (300,300).
  FingerTap(0, {300, 300});
  EXPECT_EQ(log, (Log{"began 0 (300,300)", "ended 0 [(300,300)]"}));
}

TEST_F(TouchesHandlerTest, AHandlerFollowsALockTakenBeforeItWasEnabledAndGivesTheSystemBackWhenDisabled) {
  // Removes the fixture's handler at once, so that none is listening when the lock is taken. The
  // `handler` pointer must not be used until it is assigned again.
  engine::DestroyImmediate(handler->GetGameObject());
  gameManager.LockTouches(holder);
  EXPECT_TRUE(SystemActive());  // nobody there to switch it off

  handler = MakeHandler();
  EXPECT_FALSE(SystemActive());
  handler->SetEnabled(false);  // it will not hear the unlock
  EXPECT_TRUE(SystemActive());
  // Enabling reads the lock as it stands now, still held, and switches the system off again
  // without any new lock event.
  handler->SetEnabled(true);
  EXPECT_FALSE(SystemActive());
  gameManager.UnlockTouches(holder);
  EXPECT_TRUE(SystemActive());
}

TEST_F(TouchesHandlerTest, AHandlerDestroyedMidTouchEndsTheTouchesItBegan) {
  FingerDown(0, {100, 100});
  FingerDown(1, {200, 200});
  engine::Destroy(handler->GetGameObject());
  // Destroy is given a frame to take effect before the log is read, unlike DestroyImmediate above.
  Step();
  EXPECT_EQ(log,
            (Log{"began 0 (100,100)", "began 1 (200,200)", "ended 0 [(100,100)]", "ended 1 [(200,200)]"}));
  EXPECT_EQ(touchManager.TouchesCount(), 0);

  log.clear();
  FingerMove(0, {100, 300});
  FingerUp(0, {100, 300});
  EXPECT_TRUE(log.empty());
  handler = MakeHandler();
  // Finger 1 was pressed under the old handler. The new one never saw it go down, so its release
  // logs nothing.
  FingerUp(1, {200, 200});
  FingerTap(0, {100, 100});
  EXPECT_EQ(log, (Log{"began 0 (100,100)", "ended 0 [(100,100)]"}));
}

TEST_F(TouchesHandlerTest, AHandlerWithoutAnEventSystemSaysSoWhenTheLockChanges) {
  handler->eventSystem = nullptr;
  gameManager.LockTouches(holder);
  EXPECT_TRUE(SystemActive());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "TouchesHandler: no event system to switch"));
  // Takes the missing reference through the unlocking direction too. Nothing is asserted beyond
  // getting through the call.
  gameManager.UnlockTouches(holder);
}

}  // namespace
