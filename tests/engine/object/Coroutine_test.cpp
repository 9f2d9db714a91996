/*
 * Drives coroutines frame by frame through Step and checks when each kind of wait resumes, how
 * routines nest and what ends them. StartCoroutine runs the body at once up to its first wait;
 * after that, progress comes from the frames. Routines write into counters or lists owned by the
 * test, so each check reads how far they have got. A routine that ends, throws, is stopped or
 * loses its active object reports through its handle that it is no longer running.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Coroutine;
using engine::GameObject;

// Coroutines are started on a behaviour, so this one exists just to own them.
class Host : public engine::Behaviour {
  REFLECT_DERIVED(Host, engine::Behaviour)
};

class CoroutineTest : public testsupport::EngineTest {
 protected:
  // The initializer creates an engine object, which works because the EngineTest base is
  // constructed before this member.
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> marks;
  std::int64_t Frame() const { return engine::Time::FrameCount(); }
};

TEST_F(CoroutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
  // The list is a parameter and not a capture. A coroutine lambda reads captures through its
  // closure object, so the capturing ones below are kept in named locals that outlive their
  // routines.
  auto routine = [](std::vector<std::string>& out) -> Coroutine {
    out.push_back("begin");
    co_await engine::NextFrame();
    out.push_back("second");
    co_await engine::NextFrame();
    out.push_back("third");
  };
  auto handle = host->StartCoroutine(routine(marks));
  EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
  Step();
  EXPECT_EQ(marks, (std::vector<std::string>{"begin", "second"}));
  Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(marks.back(), "third");
}

TEST_F(CoroutineTest, GameSecondsStopUnderTimeScaleZeroRealSecondsDoNot) {
  int gameDone = 0;
  int realDone = 0;
  auto waitGame = [](int& done) -> Coroutine {
    co_await engine::WaitForSeconds(0.5f);
    ++done;
  };
  auto waitReal = [](int& done) -> Coroutine {
    co_await engine::WaitForSecondsRealtime(0.5f);
    ++done;
  };
  engine::Time::SetTimeScale(0);
  host->StartCoroutine(waitGame(gameDone));
  host->StartCoroutine(waitReal(realDone));
  // 29 frames are 0.483 s, short of the wait; two more make 0.517 s and pass it. The time scale is
  // already 0, so only the real clock moves.
  Step(29, 1.0f / 60);
  EXPECT_EQ(realDone, 0);
  Step(2, 1.0f / 60);
  EXPECT_EQ(realDone, 1);
  Step(120);
  EXPECT_EQ(gameDone, 0);
  engine::Time::SetTimeScale(1);
  Step(31);
  EXPECT_EQ(gameDone, 1);
}

TEST_F(CoroutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheDeadline) {
  std::int64_t resumedAt = 0;
  auto routine = [&]() -> Coroutine {
    co_await engine::WaitForSeconds(0.1f);
    resumedAt = Frame();
  };
  host->StartCoroutine(routine());
  // Ten steps go far past the deadline, so resuming late would show up as a larger frame number.
  Step(10, 0.025f);  // deadline 0.1 s falls on frame 4
  EXPECT_EQ(resumedAt, 4);
}

TEST_F(CoroutineTest, EndOfFrameRunsInTheSameFrameAfterUpdates) {
  std::int64_t at = -1;
  auto routine = [&]() -> Coroutine {
    // The first wait moves the routine into frame 1, and the second must finish inside that same
    // frame, as a single Step is taken.
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    at = Frame();
  };
  host->StartCoroutine(routine());
  Step();
  EXPECT_EQ(at, 1);
}

TEST_F(CoroutineTest, WaitUntilChecksOncePerFrame) {
  bool ready = false;
  bool done = false;
  auto routine = [&]() -> Coroutine {
    co_await engine::WaitUntil([&] { return ready; });
    done = true;
  };
  host->StartCoroutine(routine());
  Step(3);
  EXPECT_FALSE(done);
  ready = true;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, ConditionsThatOwnStateAreKeptOnceAndWaitAtLeastAFrame) {
  // Callables that own state, held by the routine until it is done with them.
  auto label = std::make_shared<std::string>(64, 'x');
  int done = 0;
  auto routine = [&]() -> Coroutine {
    auto hasText = [label] { return !label->empty(); };
    co_await engine::WaitUntil(hasText);
    ++done;
    auto isEmpty = [label] { return label->empty(); };
    // The text is not empty, so this condition is false from the start, and the wait still costs
    // one frame.
    co_await engine::WaitWhile(isEmpty);
    ++done;
  };
  host->StartCoroutine(routine());
  EXPECT_EQ(done, 0);  // true at once, yet checked first on the next frame
  Step();
  EXPECT_EQ(done, 1);
  Step();
  EXPECT_EQ(done, 2);
  // Each condition holds a share of label. A count of 1 after the routine has ended shows that its
  // frame and the waits have released their copies.
  EXPECT_EQ(label.use_count(), 1);
}

TEST_F(CoroutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  auto inner = [](std::vector<std::string>& out) -> Coroutine {
    out.push_back("inner start");
    co_await engine::NextFrame();
    out.push_back("inner end");
  };
  auto outer = [&](std::vector<std::string>& out) -> Coroutine {
    out.push_back("outer start");
    co_await inner(out);
    out.push_back("outer end");
  };
  host->StartCoroutine(outer(marks));
  EXPECT_EQ(marks, (std::vector<std::string>{"outer start", "inner start"}));
  Step();
  // One frame completes both routines: when the inner one ends, the outer one continues at once
  // and does not wait for another frame.
  EXPECT_EQ(marks, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(CoroutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  auto forever = [](int& count) -> Coroutine {
    while (true) {
      ++count;
      co_await engine::NextFrame();
    }
  };
  auto handle = host->StartCoroutine(forever(ticks));
  Step(2);
  // One pass at the start and one in each of two frames.
  EXPECT_EQ(ticks, 3);
  host->GetGameObject()->SetActive(false);
  Step(2);
  EXPECT_EQ(ticks, 3);
  // The handle is checked before the object is activated again: deactivation ends the routine for
  // good and does not merely pause it.
  EXPECT_FALSE(handle.IsRunning());

  host->GetGameObject()->SetActive(true);
  auto second = host->StartCoroutine(forever(ticks));
  engine::Destroy(host->GetGameObject());
  Step(3);
  EXPECT_FALSE(second.IsRunning());
  // Counting on from 3, the start makes 4. Destroy takes effect late in the frame, so the routine
  // gets one more pass, 5, and then stops.
  EXPECT_EQ(ticks, 5);  // start, then the destroying frame's pass
}

TEST_F(CoroutineTest, StopCoroutineAndExceptions) {
  auto thrower = []() -> Coroutine {
    co_await engine::NextFrame();
    throw std::runtime_error("routine failed");
  };
  auto thrown = host->StartCoroutine(thrower());
  int ticks = 0;
  auto forever = [](int& count) -> Coroutine {
    while (true) {
      ++count;
      co_await engine::NextFrame();
    }
  };
  auto stopped = host->StartCoroutine(forever(ticks));
  host->StopCoroutine(stopped);
  // The exception is raised inside the first of these frames. It must not leave Step: it ends its
  // own routine and goes to the log.
  Step(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(thrown.IsRunning());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "routine failed"));
}

TEST_F(CoroutineTest, InactiveObjectCannotStartARoutine) {
  host->GetGameObject()->SetActive(false);
  bool ran = false;
  auto routine = [&]() -> Coroutine {
    ran = true;
    co_return;
  };
  // Calling routine() creates the coroutine without running any of its body, so a refused start
  // leaves ran untouched.
  EXPECT_FALSE(host->StartCoroutine(routine()).IsRunning());
  EXPECT_FALSE(ran);
}

}  // namespace
