// A level played through its taps: the objects in turn, the finish, a miss and the new attempt after it,
// and the analytics events each of these sends, with their parameters in order.

#include "game/levels/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "game/levels/FinishAnimationReceiver.h"

namespace levels_test {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// Where the camera is expected to be in the Tower level: at the first object, at the third, and at
// the end of the finish.
const Vector3 kBaseAnchor(0, 1, -6);
const Vector3 kTopAnchor(0, 3, -6);
const Vector3 kFinalAnchor(0, 5, -12);

// The default tolerance is for positions reached by a camera move; a caller that expects an exact
// jump passes a tighter one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// What the level tells the world, in order: the levels manager's events and the class-wide ones.
class LevelTest : public LevelsFixture {
 protected:
  // Calling Levels() here already creates the levels manager, so a test on this fixture can no
  // longer change the authored sequence.
  LevelTest() {
    Levels()->LevelCompleted.Add([this] { news.push_back("LevelCompleted"); });
    Levels()->LevelFailed.Add([this] { news.push_back("LevelFailed"); });
    // These events belong to the class and outlive the test, so their handlers are kept as fields
    // and the destructor can remove the same ones.
    tapfit::Level::OnStartPlaying.Add(onStartPlaying);
    tapfit::Level::OnPlay.Add(onPlay);
    tapfit::Level::OnFinish.Add(onFinish);
  }
  // Without the removal, a level in a later test would call handlers that capture a destroyed
  // fixture.
  ~LevelTest() override {
    tapfit::Level::OnStartPlaying.Remove(onStartPlaying);
    tapfit::Level::OnPlay.Remove(onPlay);
    tapfit::Level::OnFinish.Remove(onFinish);
  }

  // The level of `kind` on its first frame, with its news recorded; `arrange` sees it before that frame.
  void Begin(tapfit::LevelType kind = tapfit::LevelType::Level1,
             const std::function<void(tapfit::Level&)>& arrange = {}) {
    // The level exists as soon as StartLevel returns but begins play only in the Step below. The
    // gap between them is where arrange can still attach components and set fields.
    Levels()->StartLevel(kind);
    if (arrange) arrange(*Current());
    Step();
  }
  bool Hidden(int unit) { return !Current()->movableObjects[unit]->GetGameObject()->ActiveSelf(); }
  // Searches everything recorded so far, so a repeated event needs a count or a cleared list to be
  // noticed.
  bool Heard(const std::string& what) { return std::find(news.begin(), news.end(), what) != news.end(); }

  Lines news;

 private:
  engine::Event<tapfit::Level&>::Handler onStartPlaying{
      [this](tapfit::Level&) { news.push_back("OnStartPlaying"); }};
  engine::Event<tapfit::Level&>::Handler onPlay{[this](tapfit::Level&) { news.push_back("OnPlay"); }};
  engine::Event<tapfit::Level&>::Handler onFinish{[this](tapfit::Level&) { news.push_back("OnFinish"); }};
};

// Progress is the share of objects placed, here 2 of 3 and then 3 of 3. Completion is not
// immediate: it waits until the camera has made its finishing move.
TEST_F(LevelTest, PlacingEveryObjectEndsWithTheCameraOnTheFinalAnchorAndCompletesASecondLater) {
  Begin();
  ExpectNear(camera->Position(), kBaseAnchor);
  EXPECT_TRUE(Hidden(1) && Hidden(2)) << "only the object in play is shown";
  Place();
  Place();
  EXPECT_FLOAT_EQ(Current()->Progress(), 2.0f / 3.0f);
  EXPECT_FALSE(Hidden(0)) << "placed objects stay";
  Place();
  // Place returns in the frame where the object index advances, so this is the moment the finish
  // starts, give or take the two frames allowed below.
  const float placedAt = engine::Time::GameTime();
  EXPECT_FLOAT_EQ(Current()->Progress(), 1.0f);

  ASSERT_TRUE(StepUntil([&] { return Heard("LevelCompleted"); }));
  EXPECT_NEAR(engine::Time::GameTime() - placedAt, tapfit::Level::kFinishCameraSeconds, 2 * kFrame);
  ExpectNear(camera->Position(), kFinalAnchor);
  EXPECT_TRUE(Current()->IsCompleted());
  // The manager's LevelCompleted is heard before the class-wide OnFinish.
  EXPECT_EQ(news, (Lines{"OnStartPlaying", "OnPlay", "LevelCompleted", "OnFinish"}));
  EXPECT_EQ(Analytics(), (Lines{
                             "level_start level_number=1 attempt=1",
                             "match_start match_number=1 level_number=1",
                             "match_finish match_number=1 time=* status=complete level_number=1",
                             "match_start match_number=2 level_number=1",
                             "match_finish match_number=2 time=* status=complete level_number=1",
                             "match_start match_number=3 level_number=1",
                             "match_finish match_number=3 time=* status=complete level_number=1",
                             "level_finish level_number=1 time=* status=complete attempt=1",
                         }));
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

// A miss freezes the attempt: after the failure is reported nothing more is sent, and the camera
// stays at the third object until Restart is called.
TEST_F(LevelTest, MissOnTheThirdObjectFailsAfterThePauseAndRestartBeginsAttemptTwoFromTheFirst) {
  Begin();
  Place();
  Place();
  TapOffTarget();
  // The pause after a miss is measured in unscaled time, unlike the finish, which the test above
  // measures in game time.
  const float missedAt = engine::Time::UnscaledTime();
  ASSERT_TRUE(StepUntil([&] { return Heard("LevelFailed"); }));
  EXPECT_NEAR(engine::Time::UnscaledTime() - missedAt, 1.0f, 2 * kFrame);
  const Lines failure{"match_finish match_number=3 time=* status=fail level_number=1",
                      "level_finish level_number=1 time=* status=fail attempt=1"};
  const Lines sent = Analytics();
  EXPECT_EQ(Lines(sent.end() - 2, sent.end()), failure);
  Step(30);  // waiting for the restart changes nothing
  // Eight events: the level start, a start and finish for each of two placed objects, the third
  // object's start and failure, and the level's failure.
  EXPECT_EQ(Analytics().size(), 8u);
  ExpectNear(camera->Position(), kTopAnchor);

  // Emptying the record first leaves just what Restart sends. It is read back without a Step
  // because Restart reports at once.
  java->Clear();
  Current()->Restart();
  EXPECT_EQ(Analytics(),
            (Lines{"level_start level_number=1 attempt=2", "match_start match_number=1 level_number=1"}));
  EXPECT_EQ(Current()->AttemptCounter(), 2);
  EXPECT_EQ(Current()->Progress(), 0.0f);
  EXPECT_FALSE(Hidden(0));
  EXPECT_TRUE(Hidden(1) && Hidden(2)) << "the objects placed before vanish";
  ExpectNear(camera->Position(), kBaseAnchor, 1e-4f);  // a jump, not a move
  // Ten more frames would reveal a camera move left over from the failed attempt.
  Step(10);
  ExpectNear(camera->Position(), kBaseAnchor, 1e-4f);

  Place();
  // Index 2 follows the two start events that Restart sent after the record was cleared.
  EXPECT_EQ(Analytics()[2], "match_finish match_number=1 time=* status=complete level_number=1");
  // A new attempt raises OnPlay again but not OnStartPlaying, which belongs to the level's first
  // frame.
  EXPECT_EQ(news, (Lines{"OnStartPlaying", "OnPlay", "LevelFailed", "OnPlay"}));
  EXPECT_EQ(tapfit::CustomPlayerPrefs::GetString(tapfit::LevelsManager::LevelsManagerDataKey),
            R"({"levels":[0,1,2],"currentLevelIndex":0})")
      << "failing leaves the saved place alone";
}

// The reported time does not start again with a new attempt, so the second failure reads over two
// minutes although that attempt's own start came later.
TEST_F(LevelTest, TimeCountsFromTheLevelsFirstFrameAcrossAttempts) {
  Begin();
  const float startedAt = engine::Time::GameTime();
  TapOffTarget();
  ASSERT_TRUE(StepUntil([&] { return Heard("LevelFailed"); }));
  EXPECT_EQ(Analytics(true)[3], "level_finish level_number=1 time=00:01 status=fail attempt=1");
  Current()->Restart();
  // 129.3 s plus the one-second pause is 130.3 s, or 02:10, with room below 131 s for the wait
  // until the key is off target. The raised step limit covers the long run.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::GameTime() - startedAt >= 129.3f; }, 8000));
  TapOffTarget();  // the report comes a second later, 130 s and some after the start
  // Heard would be satisfied by the first failure. The fifth entry is the second one: start, play,
  // fail, play, fail.
  ASSERT_TRUE(StepUntil([&] { return news.back() == "LevelFailed" && news.size() == 5; }));
  const Lines all = Analytics(true);
  EXPECT_EQ(Lines(all.end() - 2, all.end()),
            (Lines{"match_finish match_number=1 time=02:10 status=fail level_number=1",
                   "level_finish level_number=1 time=02:10 status=fail attempt=2"}));
}

// A put reports its outcome some time after the tap. If Restart comes in between, the late report
// must neither advance nor fail the new attempt, and it leaves a log line instead.
TEST_F(LevelTest, ReportsOfAPutThatARestartAbandonedAreDropped) {
  struct Case {
    const char* name;
    std::function<void()> put;  // ends just before the restart
    const char* dropped;
  };
  // 30 frames stay inside the one-second pause after a miss, and 3 frames stay inside the 0.3 s
  // glide, so both restarts come before the report.
  const std::vector<Case> cases = {
      {"a miss, within its pause", [&] { TapOffTarget(), Step(30); }, "the failure of object 1"},
      {"the second object's glide", [&] { Place(), TapOnTarget(), Step(3); }, "the success of object 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    c.put();
    Current()->Restart();
    // Clearing after Restart drops its own start events, so anything recorded next would be the
    // stale report.
    java->Clear();
    Step(70);  // the report comes and goes
    EXPECT_EQ(Current()->CurrentObjectIndex(), 0);
    EXPECT_TRUE(Analytics().empty());
    EXPECT_FALSE(Heard("LevelFailed"));
    EXPECT_TRUE(Logged(std::string(c.dropped) + " in abandoned attempt 1 is not reported"));

    Place();
    // The record was cleared after the match start, so the finish of the first object comes first.
    EXPECT_EQ(Analytics().front(), "match_finish match_number=1 time=* status=complete level_number=1");
    TapOffTarget();
    ASSERT_TRUE(StepUntil([&] { return Heard("LevelFailed"); })) << "the new attempt's own miss still fails";
    EXPECT_EQ(Analytics().back(), "level_finish level_number=1 time=* status=fail attempt=2");
    // The next case checks that LevelFailed was not heard, which an entry left from this one would
    // spoil.
    news.clear();
  }
}

// Restarting after the last object is placed puts the object back in play but does not cancel the
// finish already under way, so the level still completes.
TEST_F(LevelTest, RestartDuringTheFinishLeavesTheFinishRunning) {
  Begin(tapfit::LevelType::Level2);
  Place();
  Step(30);
  Current()->Restart();
  EXPECT_FALSE(Current()->CurrentObject()->movingObject->IsBusy()) << "back in play";
  // The 40 frames add to the 30 already stepped, so the finish has to continue from where it was.
  ASSERT_TRUE(StepUntil([&] { return Heard("LevelCompleted"); }, 40));
  // The restart had already raised the attempt counter when the finish was reported, hence attempt
  // 2.
  EXPECT_EQ(Analytics().back(), "level_finish level_number=2 time=* status=complete attempt=2");
}

// The tower with two finish animations, one on the level's root and one on a flag inside it whose
// receiver passes the clip event up. Each clip ends the level from an event: the flag's 0.9 s in, the
// root's 0.95 s in.
class FinishAnimationsTest : public LevelTest {
 protected:
  // The controller is given the clip's address and the animator the controller's, so both are
  // owned by the vectors below. The references point to the heap objects, not to vector slots, and
  // stay valid as the vectors grow.
  engine::Animator* Animated(GameObject* object, float eventTime) {
    auto& clip = *clips.emplace_back(std::make_unique<engine::AnimationClip>("Finish"));
    clip.SetLength(1.0f);
    engine::AnimationEvent event;
    event.time = eventTime;
    event.functionName = "FinishAnimationCompleted";
    clip.AddEvent(event);
    auto& controller = *controllers.emplace_back(std::make_unique<engine::AnimatorController>("Finish"));
    controller.AddState("Finish", &clip);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(&controller);
    return animator;
  }

  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  std::vector<std::unique_ptr<engine::AnimatorController>> controllers;
};

// Timeline after the last placement: the camera takes 1 s, a 0.5 s wait starts the flag at 1.5 s,
// and another starts the root at 2.0 s. Their events follow at 2.4 s and 2.95 s, and the first of
// them ends the level.
TEST_F(FinishAnimationsTest, StartLastToFirstAfterTheCameraAndCompleteOnceFromTheirEvent) {
  engine::Animator* rootAnimation = nullptr;
  engine::Animator* flagAnimation = nullptr;
  // The animations are attached before the level's first frame, and the check below shows the
  // level has switched them off by the end of it.
  Begin(tapfit::LevelType::Level1, [&](tapfit::Level& level) {
    GameObject* flag = GameObject::Create("Flag");
    flag->GetTransform()->SetParent(level.GetTransform());
    flag->AddComponent<tapfit::FinishAnimationReceiver>();
    rootAnimation = Animated(level.GetGameObject(), 0.95f);
    flagAnimation = Animated(flag, 0.9f);
    level.finishAnimations = {rootAnimation, flagAnimation};  // the template waits 0.5 s before each
  });
  EXPECT_FALSE(rootAnimation->Enabled() || flagAnimation->Enabled()) << "none plays before the finish";
  Place();
  Place();
  Place();
  const float placedAt = engine::Time::GameTime();
  // The seconds count from the placement, not from the previous call, so successive calls need
  // rising values.
  auto stepTo = [&](float seconds) {
    ASSERT_TRUE(StepUntil([&] { return engine::Time::GameTime() - placedAt >= seconds; }));
  };

  stepTo(1.45f);
  EXPECT_FALSE(flagAnimation->Enabled());
  stepTo(1.6f);
  EXPECT_TRUE(flagAnimation->Enabled()) << "the last one first";
  EXPECT_FALSE(rootAnimation->Enabled());
  stepTo(2.1f);
  EXPECT_TRUE(rootAnimation->Enabled());
  EXPECT_FALSE(Heard("LevelCompleted")) << "the routine leaves the end to the animations";

  ASSERT_TRUE(StepUntil([&] { return Heard("LevelCompleted"); }));
  // 1 s of camera, 0.5 s of waiting and 0.9 s into the clip make 2.4 s.
  EXPECT_NEAR(engine::Time::GameTime() - placedAt, 2.4f, 4 * kFrame) << "the flag's event";
  stepTo(3.2f);  // the root's event has come too
  EXPECT_EQ(std::count(news.begin(), news.end(), "LevelCompleted"), 1);
  EXPECT_EQ(Analytics().back(), "level_finish level_number=1 time=* status=complete attempt=1");
  // One level start, three pairs for the objects and one level finish make eight, so the root's
  // later event sent no second finish.
  EXPECT_EQ(Analytics().size(), 8u);
  EXPECT_TRUE(Logged("FinishAnimationCompleted again"));
}

// The only listed object refers to a name that does not exist, which leaves the level with nothing
// to place. It must then finish by itself, as no tap could ever end it.
TEST_F(LevelTest, BrokenLevelDataIsLoggedAndTheLevelStillEnds) {
  folder.Write("assets/Resources/Levels/Broken.prefab", R"({"$type": "GameObject", "name": "Broken",
      "components": [{"$type": "Level", "movableObjects": [{"$ref": "Nowhere"}]}]})");
  Begin(tapfit::LevelType::Level9);
  Current()->TryToPutCurrentObject();  // nothing in play: nothing happens
  ASSERT_TRUE(StepUntil([&] { return Heard("LevelCompleted"); }, 70));
  // With no object there are no match events, only the level's own start and finish.
  EXPECT_EQ(Analytics(), (Lines{"level_start level_number=9 attempt=1",
                                "level_finish level_number=9 time=* status=complete attempt=1"}));
  // An empty level counts as fully done; a plain share of 0 out of 0 would have no value.
  EXPECT_EQ(Current()->Progress(), 1.0f);
  EXPECT_TRUE(Logged("no CameraAnchor on its root"));
  EXPECT_TRUE(Logged("has no movable objects"));
}

}  // namespace
}  // namespace levels_test
