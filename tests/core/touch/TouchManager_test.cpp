/*
 * Drives a touch manager directly and checks its three static events, the samples they carry and
 * the touch count at the moment of each raise. The fixture subscribes one handler per event, and
 * each turns a call into a line of the log. Tests compare the log whole, so an extra, missing or
 * misplaced raise fails as well as a wrong value.
 */
#include "core/touch/TouchManager.h"

#include <string>
#include <vector>

#include "engine/format/Format.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using tapfit::TouchInfo;
using tapfit::TouchManager;
using Log = std::vector<std::string>;

class TouchManagerTest : public testsupport::EngineTest {
 protected:
  // The handlers are default member initialisers, so they exist by the time this body subscribes
  // them.
  TouchManagerTest() {
    TouchManager::OnTouchBegan.Add(began);
    TouchManager::OnTouchMove.Add(moved);
    TouchManager::OnTouchEnded.Add(ended);
  }
  // The handlers capture `this` while the events are static. Left subscribed, they would write to
  // a log that no longer exists.
  ~TouchManagerTest() override {
    TouchManager::OnTouchBegan.Remove(began);
    TouchManager::OnTouchMove.Remove(moved);
    TouchManager::OnTouchEnded.Remove(ended);
  }

  TouchManager& manager = *GameObject::Create("TouchManager")->AddComponent<TouchManager>();
  Log log;                                               // "<event> <finger> <samples> count <TouchesCount>"
  std::vector<TouchInfo::FingerPositionInfo> lastEnded;  // the history the last OnTouchEnded carried

  // The count is read during the raise: "ended 0 3 count 1" shows that the finger is still counted
  // while its end is being reported.
  void Write(const char* what, int finger, const TouchInfo& info) {
    log.push_back(engine::Format("{0} {1} {2} count {3}", what, finger, info.FingerPositionsInfo().size(),
                                 manager.TouchesCount()));
  }
  TouchManager::TouchEvent::Handler began{[this](int f, const TouchInfo& i) { Write("began", f, i); }};
  TouchManager::TouchEvent::Handler moved{[this](int f, const TouchInfo& i) { Write("move", f, i); }};
  TouchManager::TouchEvent::Handler ended{[this](int f, const TouchInfo& i) {
    Write("ended", f, i);
    lastEnded = i.FingerPositionsInfo();
  }};
};

TEST_F(TouchManagerTest, ATouchKeepsItsHistoryWithFrameTimesUntilItEnds) {
  std::vector<float> times;
  manager.TouchBegan(0, {1, 2});
  times.push_back(engine::Time::GameTime());
  for (Vector2 to : {Vector2(3, 4), Vector2(5, 6)}) {
    Step(1, 0.25f);
    manager.TouchMoved(0, to);
    times.push_back(engine::Time::GameTime());
  }
  // Another frame passes before the end, yet the history stays at three samples, since ending a
  // touch records none.
  Step(1, 0.25f);
  manager.TouchEnded(0);

  EXPECT_EQ(log, (Log{"began 0 1 count 1", "move 0 2 count 1", "move 0 3 count 1", "ended 0 3 count 1"}));
  ASSERT_EQ(lastEnded.size(), 3u);
  const Vector2 positions[] = {{1, 2}, {3, 4}, {5, 6}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lastEnded[i].position(), positions[i]);
    EXPECT_FLOAT_EQ(lastEnded[i].time(), times[i]);
  }
  // Keeps the time checks from passing on a clock that stands still.
  EXPECT_LT(times[0], times[2]);
  EXPECT_EQ(manager.TouchesCount(), 0);
}

TEST_F(TouchManagerTest, OutOfOrderReportsAreIgnored) {
  struct Case {
    const char* name;
    void (*act)(TouchManager&);
    Log expected;
  };
  const Case cases[] = {
      {"second down of an active finger",
       [](TouchManager& m) {
         m.TouchBegan(0, {1, 1});
         m.TouchBegan(0, {2, 2});
       },
       {"began 0 1 count 1"}},
      {"up of a finger never pressed", [](TouchManager& m) { m.TouchEnded(3); }, {}},
      {"move of a finger never pressed",
       [](TouchManager& m) {
         m.TouchMoved(3, {1, 1});
       },
       {}},
      {"emulated drag: only what fits the finger's state",
       [](TouchManager& m) {
         // The first two calls find no finger 1 and log nothing. The first began counts and the
         // second is ignored, the drag adds sample 2, and of the two ends just the first is heard.
         m.EmulateDrag(1, {1, 1});
         m.EmulateDragEnd(1);
         m.EmulateDragBegan(1, {1, 1});
         m.EmulateDragBegan(1, {2, 2});
         m.EmulateDrag(1, {3, 3});
         m.EmulateDragEnd(1);
         m.EmulateDragEnd(1);
       },
       {"began 1 1 count 1", "move 1 2 count 1", "ended 1 2 count 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.act(manager);
    EXPECT_EQ(log, c.expected);
    // The first case leaves finger 0 down. Lifting it here lets the next case start without
    // touches, and the line this logs is cleared there.
    manager.TouchEnded(0);
  }
}

TEST_F(TouchManagerTest, SubscribersEndingTheTouchMidRaiseEndItOnce) {
  // An end from inside the move raise: the move subscribers after it still read the whole record.
  TouchManager::TouchEvent::Handler endFromMove{[this](int f, const TouchInfo&) { manager.TouchEnded(f); }};
  // Ends the finger again from inside its own end raise, which must not raise a second end.
  TouchManager::TouchEvent::Handler endAgain{[this](int f, const TouchInfo&) { manager.TouchEnded(f); }};
  // Taking `moved` off and adding it back puts it behind endFromMove in the calling order.
  TouchManager::OnTouchMove.Remove(moved);
  TouchManager::OnTouchMove.Add(endFromMove);
  TouchManager::OnTouchMove.Add(moved);
  TouchManager::OnTouchEnded.Add(endAgain);

  manager.TouchBegan(0, {1, 1});
  manager.TouchMoved(0, {2, 2});

  TouchManager::OnTouchMove.Remove(endFromMove);
  TouchManager::OnTouchEnded.Remove(endAgain);
  // The end is logged inside the move raise, so it comes before the move line. The move subscriber
  // then still sees both samples, though the count is already 0.
  EXPECT_EQ(log, (Log{"began 0 1 count 1", "ended 0 2 count 1", "move 0 2 count 0"}));
  EXPECT_EQ(manager.TouchesCount(), 0);
}

}  // namespace
