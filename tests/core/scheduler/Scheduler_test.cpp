/*
 * Drives the scheduler frame by frame and compares the frame numbers in which callbacks ran. A
 * scheduled task waits in a pending list, joins the active list at the next pass and runs there in
 * the order added; a cancelled or finished one is dropped at the start of a later pass. Many
 * expectations rest on that one-pass lag and on 60 frames making one second. Tasks are found again
 * by their target and an equal callback, which is what cancelling, pausing and rescheduling rely
 * on. The closing tests advance a SchedulerTask by hand and create a SchedulerManager through the
 * type registry.
 */
#include "core/scheduler/Scheduler.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/scheduler/SchedulerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "testkit/AllocationCounter.h"

namespace {

using engine::GameObject;
using tapfit::Scheduler;
using tapfit::SchedulerTarget;
using tapfit::SchedulerTask;
using Action = Scheduler::Action;
using Frames = std::vector<std::int64_t>;

std::int64_t Frame() {
  return engine::Time::FrameCount();
}

// A task owner whose callbacks write down the frame they ran in.
class Owner : public engine::Behaviour {
 public:
  // One entry per call, so two tasks that share this callback show up as the same frame written
  // twice.
  void Fire() { fired.push_back(Frame()); }
  void Other() { other.push_back(Frame()); }

  Frames fired;
  Frames other;

  REFLECT_DERIVED(Owner, engine::Behaviour)
};

class SchedulerTest : public testsupport::EngineTest {
 protected:
  Owner* MakeOwner(const char* name) { return GameObject::Create(name)->AddComponent<Owner>(); }
  // Builds a new Action on each call. Two made from the same object and member function compare
  // equal, so a fresh one can cancel or pause a task scheduled with an earlier one.
  static Action FireOf(Owner& owner) { return Action(&owner, &Owner::Fire); }
  static Action OtherOf(Owner& owner) { return Action(&owner, &Owner::Other); }

  // Members are initialised in this order. The references do not own anything, so after a test
  // destroys one of these objects its reference must not be used again.
  Scheduler& scheduler = *Scheduler::Instance();
  Owner& a = *MakeOwner("a");
  Owner& b = *MakeOwner("b");
};

// ---- Delays in game time and real time ----

struct DelayCase {
  float timeScale;
  bool unscaled;
  std::optional<std::int64_t> frame;  // the one frame the callback runs in, or never
};

class DelayTest : public SchedulerTest, public ::testing::WithParamInterface<DelayCase> {};

// Two seconds make 120 frames at normal speed and 240 at half speed. Stepping 300 leaves at least
// 60 frames in which a wrong second run would show up in the list.
TEST_P(DelayTest, TwoSecondsAtSixtyFramesRunOnceInTheFrameTheyAccumulate) {
  const DelayCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  const auto task = scheduler.CallMethodWithDelay(&a, FireOf(a), 2.0f, c.unscaled);
  Step(300, kFrame);
  if (c.frame) {
    EXPECT_EQ(a.fired, Frames{*c.frame});
    EXPECT_FALSE(task->IsScheduled());
    EXPECT_EQ(scheduler.ActiveTaskCount(), 0u);
  } else {
    EXPECT_TRUE(a.fired.empty());
    EXPECT_TRUE(task->IsScheduled());
  }
}

// With unscaled time the frame stays 120 whatever the scale. With scaled time a scale of 0 never
// adds anything up, so the task is still waiting at the end.
INSTANTIATE_TEST_SUITE_P(TimeScales, DelayTest,
                         ::testing::Values(DelayCase{1.0f, false, 120}, DelayCase{1.0f, true, 120},
                                           DelayCase{0.0f, false, std::nullopt}, DelayCase{0.0f, true, 120},
                                           DelayCase{0.5f, false, 240}, DelayCase{0.5f, true, 120}));

TEST_F(SchedulerTest, OneShotIsGoneFromTheNextPass) {
  scheduler.CallMethodWithDelay(&a, FireOf(a), 0.5f, false);
  // Half a second is 30 frames, so the callback runs in the last of these.
  Step(30);
  EXPECT_EQ(a.fired, Frames{30});
  EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);  // cancelled in its pass, dropped at the start of the next
  Step(1);
  EXPECT_EQ(scheduler.ActiveTaskCount(), 0u);
}

TEST_F(SchedulerTest, ZeroOrNegativeDelayRunsInTheNextPassNeverWithinTheCall) {
  scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, false);
  scheduler.CallMethodWithDelay(&a, OtherOf(a), -1.0f, true);
  EXPECT_TRUE(a.fired.empty());
  Step(3);
  EXPECT_EQ(a.fired, Frames{1});
  EXPECT_EQ(a.other, Frames{1});
}

TEST_F(SchedulerTest, ZeroDelayFromInsideACallbackRunsOnTheNextFramesPass) {
  // The inner delay is zero, yet it cannot run in frame 30: it is scheduled while that pass is
  // under way and joins the list only in frame 31.
  scheduler.CallMethodWithDelay(&b, Action([&] { scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, true); }),
                                0.5f, false);
  Step(29);
  EXPECT_TRUE(a.fired.empty());
  Step(1);  // frame 30: the outer callback runs and schedules
  EXPECT_TRUE(a.fired.empty());
  Step(3);
  EXPECT_EQ(a.fired, Frames{31});
}

TEST_F(SchedulerTest, NotANumberDelayIsWarnedAndTreatedAsZero) {
  // NaN compares false with every number, so it is replaced rather than measured against. The task
  // then behaves like any zero delay and runs in frame 1.
  scheduler.CallMethodWithDelay(&a, FireOf(a), std::numeric_limits<float>::quiet_NaN(), false);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "Scheduler: delay is not a number; using 0"));
  Step(2);
  EXPECT_EQ(a.fired, Frames{1});
}

// ---- The list rules ----

TEST_F(SchedulerTest, TaskScheduledAndCancelledBeforeAPassNeverRuns) {
  // Each way of cancelling, on a task scheduled in the same frame.
  const std::vector<std::function<void(const Scheduler::TaskPtr&)>> cancels = {
      [&](const Scheduler::TaskPtr& task) { scheduler.UnscheduleTask(task); },
      [&](const Scheduler::TaskPtr&) { scheduler.UnscheduleMethod(&a, FireOf(a)); },
      [&](const Scheduler::TaskPtr&) { scheduler.UnscheduleAllMethodForTarget(&a); },
  };
  // The first step gives each round a fresh frame. The sum of both counts then shows that the
  // cancelled task is left neither among the pending nor among the active ones.
  for (const auto& cancel : cancels) {
    Step(1);
    cancel(scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, false));
    Step(3);
    EXPECT_TRUE(a.fired.empty());
    EXPECT_EQ(scheduler.ActiveTaskCount() + scheduler.PendingTaskCount(), 0u);
  }
}

// Cancelling in the middle of a pass does not touch the tasks that pass has yet to reach, so
// b.Fire gets one last run in frame 1. From frame 2 on only a's task is left.
TEST_F(SchedulerTest, CancelledDuringAPassByACallbackTakesEffectFromTheNextPass) {
  // Order of the list: b.Other, a.Fire, b.Fire. a's callback cancels the tasks on both sides of it.
  scheduler.ScheduleMethod(&b, OtherOf(b));
  scheduler.ScheduleMethod(&a, Action([&] {
    a.Fire();
    scheduler.UnscheduleAllMethodForTarget(&b);
  }));
  scheduler.ScheduleMethod(&b, FireOf(b));
  Step(3);
  EXPECT_EQ(b.other, Frames{1});  // ran before the cancel
  EXPECT_EQ(b.fired, Frames{1});  // later in the list: still runs in the cancelling pass
  EXPECT_EQ(a.fired, (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, ScheduledDuringAPassByACallbackJoinsAtTheEndFromTheNextPass) {
  // Lets only the first run schedule. Without it the callback would schedule the same method again
  // on each pass.
  bool scheduled = false;
  scheduler.ScheduleMethod(&a, Action([&] {
    a.Fire();
    if (scheduled) return;
    scheduled = true;
    scheduler.ScheduleMethod(&b, FireOf(b));
  }));
  scheduler.ScheduleMethod(&b, OtherOf(b));
  Step(2);
  EXPECT_EQ(a.fired, (Frames{1, 2}));
  EXPECT_EQ(b.fired, Frames{2});
  EXPECT_EQ(b.other, (Frames{1, 2}));
}

TEST_F(SchedulerTest, TasksRunInTheOrderTheyWereAdded) {
  std::vector<int> order;
  // The four tasks cover both signs of delay and both clocks: 0 and 1 run on scaled time, 2 and 3
  // on real time, and the even ones have a negative delay. None of that may change the order,
  // since all are due in the same pass.
  for (int i = 0; i < 4; ++i)
    scheduler.CallMethodWithDelay(&a, Action([&order, i] { order.push_back(i); }), i % 2 ? 0.0f : -1.0f,
                                  i > 1);
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SchedulerTest, TaskBehindByManyIntervalsCatchesUpOneCallPerPass) {
  // One second is ten intervals of 0.1. Each pass makes one call and takes one interval off, so
  // the backlog is spread over frames 1 to 10.
  scheduler.ScheduleMethod(&a, FireOf(a), 0.1f, true);
  Step(1, 1.0f);  // ten intervals in one frame (real time is never capped)
  EXPECT_EQ(a.fired.size(), 1u);
  // These frames add no time, so further calls can only come from the backlog. There are 15 of
  // them to show that the calls stop after the tenth.
  Step(15, 0.0f);
  EXPECT_EQ(a.fired, (Frames{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SchedulerTest, OneShotFiresOnceAfterALongFrame) {
  // The long frame covers ten intervals here too, but a one-shot is cancelled after its first call
  // and drops the backlog.
  scheduler.CallMethodWithDelay(&a, FireOf(a), 0.1f, true);
  Step(1, 1.0f);
  Step(5, 0.0f);
  EXPECT_EQ(a.fired, Frames{1});
}

// ---- Repeating tasks ----

TEST_F(SchedulerTest, RepeatingTaskRunsAtEveryInterval) {
  scheduler.ScheduleMethod(&a, FireOf(a), 1.0f, false);
  Step(180);
  EXPECT_EQ(a.fired, (Frames{60, 120, 180}));
}

TEST_F(SchedulerTest, SchedulingTheSameMethodAgainKeepsOneTaskAndRestartsItsTime) {
  scheduler.ScheduleMethod(&a, FireOf(a), 1.0f, false);
  Step(30);
  LogSink().Clear();
  // Finds the existing task by target and callback, sets its interval and starts its time from
  // zero instead of adding a second task.
  scheduler.ScheduleMethod(&a, FireOf(a), 1.0f, true);  // the time mode stays scaled
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info,
                                 "Scheduler: update interval for method Action of a from: 1 to: 1"));
  // Shows which clock is still used. The restart is at frame 30, 60 stopped frames count for
  // nothing and 60 more make the second, hence frame 150. On real time it would have fired at
  // frame 90.
  engine::Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_TRUE(a.fired.empty());
  engine::Time::SetTimeScale(1.0f);
  Step(60);
  EXPECT_EQ(a.fired, Frames{150});
  EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);
}

TEST_F(SchedulerTest, ScheduleWithoutIntervalRunsEveryPassEvenWithTimeStopped) {
  engine::Time::SetTimeScale(0.0f);
  // Without an interval there is nothing to wait for, so a scaled frame time of zero does not hold
  // the task back.
  scheduler.ScheduleMethod(&a, FireOf(a));
  Step(3);
  EXPECT_EQ(a.fired, (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, CancelThenScheduleInOneFrameLeavesTheMethodScheduled) {
  scheduler.ScheduleMethod(&a, FireOf(a), 0.5f, false);
  Step(10);
  // The cancelled task has not been through another pass yet, but the next call must not find and
  // revive it. The new task counts from frame 10 and fires at 40; the old one would have fired at
  // 30.
  scheduler.UnscheduleMethod(&a, FireOf(a));
  scheduler.ScheduleMethod(&a, FireOf(a), 0.5f, false);
  Step(30);
  EXPECT_EQ(a.fired, Frames{40});
}

TEST_F(SchedulerTest, OneShotThatReschedulesItselfFromItsCallbackKeepsRunning) {
  // Declared before the callback that schedules it and filled in after, because each refers to the
  // other. Both are captured by reference and have to outlive the steps below.
  std::function<void()> again;
  Action callback([&] {
    a.Fire();
    scheduler.CallMethodWithDelay(&a, again, 0.5f, false);
  });
  again = [&] { callback(); };
  // Each run adds a new task for the next one while its own is finishing, so ending the old task
  // must not take the new one with it. Every link adds 30 frames.
  scheduler.CallMethodWithDelay(&a, callback, 0.5f, false);
  Step(90);
  EXPECT_EQ(a.fired, (Frames{30, 60, 90}));
}

// ---- Pausing ----

TEST_F(SchedulerTest, TimeSpentPausedIsNotCounted) {
  const std::vector<std::function<void(bool)>> pauses = {
      [&](bool paused) {
        paused ? scheduler.PauseMethod(&a, FireOf(a)) : scheduler.UnpauseMethod(&a, FireOf(a));
      },
      [&](bool paused) {
        paused ? scheduler.PauseAllMethodForTarget(&a) : scheduler.UnpauseAllMethodForTarget(&a);
      },
  };
  // Each round counts from its own start: 30 frames, 100 paused and 30 more make 160. The list of
  // b is not cleared between rounds, so only its last entry is looked at.
  for (const auto& pause : pauses) {
    a.fired.clear();
    const std::int64_t start = Frame();
    scheduler.CallMethodWithDelay(&a, FireOf(a), 1.0f, false);
    scheduler.CallMethodWithDelay(&b, FireOf(b), 1.0f, false);
    Step(30);
    pause(true);
    Step(100);
    pause(false);
    Step(40);
    EXPECT_EQ(a.fired, Frames{start + 160});
    EXPECT_EQ(b.fired.back(), start + 60);  // another target is not paused
  }
}

TEST_F(SchedulerTest, PendingTaskCanBePausedBeforeItsFirstPass) {
  const auto task = scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, false);
  // The task has not joined the active list yet, so pausing has to search the pending ones too.
  // Five passes go by without a run and the sixth, after unpausing, makes it.
  scheduler.PauseMethod(&a, FireOf(a));
  EXPECT_TRUE(task->Paused());
  Step(5);
  EXPECT_TRUE(a.fired.empty());
  scheduler.UnpauseMethod(&a, FireOf(a));
  Step(1);
  EXPECT_EQ(a.fired, Frames{6});
}

// ---- Matching by target and callback ----

struct PlainTarget {
  // The struct has no engine base, which shows that a plain object can serve as a target.
  int value = 0;
};

TEST_F(SchedulerTest, CancellingMatchesTheTargetAndAnEqualCallback) {
  PlainTarget plain;
  // A lambda has no object and member function to compare, so such callbacks are equal only when
  // one is a copy of the other.
  Action lambda([&] { a.Other(); });
  Action lookalike([&] { a.Other(); });  // same body, different callback
  scheduler.ScheduleMethod(&a, FireOf(a));
  scheduler.ScheduleMethod(&a, OtherOf(a));
  scheduler.ScheduleMethod(&b, FireOf(a));  // same callback, other target
  scheduler.ScheduleMethod(&plain, lambda);
  // Both lists get two entries in this frame: Fire runs for targets a and b, Other for targets a
  // and plain.
  Step(1);
  scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, false);  // pending: matched too

  scheduler.UnscheduleMethod(&a, FireOf(a));      // a member callback made anew equals the first
  scheduler.UnscheduleMethod(&plain, lookalike);  // no match
  Step(1);
  EXPECT_EQ(a.fired, (Frames{1, 1, 2}));  // the b-target task goes on
  EXPECT_EQ(a.other, (Frames{1, 1, 2, 2}));

  scheduler.UnscheduleMethod(&plain, lambda);  // a copy of the lambda callback matches
  scheduler.UnscheduleAllMethodForTarget(&a);
  Step(1);
  EXPECT_EQ(a.fired, (Frames{1, 1, 2, 3}));
  EXPECT_EQ(a.other, (Frames{1, 1, 2, 2}));
  EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);
}

TEST_F(SchedulerTest, TasksOfOneTargetAndCallbackAreReachedInTheOrderAddedAfterOneLeaves) {
  scheduler.CallMethodWithDelay(&a, FireOf(a), 1.0f, false);
  scheduler.CallMethodWithDelay(&a, FireOf(a), 0.5f, false);  // fires first and leaves from the middle
  scheduler.CallMethodWithDelay(&a, FireOf(a), 1.5f, false);
  // The 0.5 second task fires in frame 30, and the extra pass drops it from between the other two.
  Step(31);
  EXPECT_EQ(a.fired, Frames{30});
  LogSink().Clear();
  scheduler.ScheduleMethod(&a, FireOf(a), 0.25f, false);  // restarts both that are left, adds none
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : LogSink().Entries())
    lines.push_back(entry.message);
  // The order of the messages shows that removing the middle task did not disturb the order of the
  // rest.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Scheduler: update interval for method Action of a from: 1 to: 0.25",
                       "Scheduler: update interval for method Action of a from: 1.5 to: 0.25",
                   }));
  Step(20);
  // Both tasks restarted in frame 31 with 0.25 seconds, which is 15 frames, so they fire together
  // in 46. They are still one-shots and are gone by frame 51.
  EXPECT_EQ(a.fired, (Frames{30, 46, 46}));
  EXPECT_EQ(scheduler.ActiveTaskCount(), 0u);
}

TEST_F(SchedulerTest, MethodWhoseTaskIsGoneIsScheduledAnew) {
  // Gone by cancelling, by its one shot, and with its destroyed target.
  Owner* doomed = MakeOwner("doomed");
  scheduler.ScheduleMethod(&a, FireOf(a), 0.5f, false);
  scheduler.CallMethodWithDelay(&a, OtherOf(a), 0.0f, false);
  scheduler.ScheduleMethod(doomed, FireOf(a));
  Step(1);
  scheduler.UnscheduleMethod(&a, FireOf(a));
  engine::Destroy(doomed->GetGameObject());
  // The destroyed target lasts to the end of frame 2, so its task still runs there. Frame 3 drops
  // it, and that leaves a.fired at 1 and 2.
  Step(2);
  EXPECT_EQ(scheduler.ActiveTaskCount(), 0u);

  LogSink().Clear();
  scheduler.ScheduleMethod(&a, FireOf(a), 0.5f, false);
  scheduler.ScheduleMethod(&a, OtherOf(a), 0.5f, false);
  scheduler.ScheduleMethod(&b, FireOf(a), 0.5f, false);   // a new target with the old callback
  EXPECT_EQ(LogSink().Count(engine::LogType::Info), 0u);  // nothing left to update
  EXPECT_EQ(scheduler.PendingTaskCount(), 3u);
  // The new tasks count from frame 3, so half a second ends in frame 33. Tasks of a and b share
  // the callback, which writes that frame twice.
  Step(30);
  EXPECT_EQ(a.fired, (Frames{1, 2, 33, 33}));  // the new tasks of a and b
  EXPECT_EQ(a.other, (Frames{1, 33}));
}

// IUpdatable is a second base, so a pointer to it holds another address than a pointer to the
// component itself.
class Interfaced : public engine::Behaviour, public tapfit::IUpdatable {
 public:
  void CustomUpdate(float) override {}
  REFLECT_DERIVED(Interfaced, engine::Behaviour)
};

TEST_F(SchedulerTest, TargetIsTheObjectWhicheverPointerNamesIt) {
  auto* component = GameObject::Create("c")->AddComponent<Interfaced>();
  const tapfit::IUpdatable* asInterface = component;
  const engine::Ref<Interfaced> ref(component);
  scheduler.ScheduleMethod(component, FireOf(a));
  // A match by raw address would miss this task and it would run in the step below. The target has
  // to resolve to the whole object first.
  scheduler.UnscheduleAllMethodForTarget(asInterface);
  Step(1);
  EXPECT_TRUE(a.fired.empty());

  scheduler.ScheduleMethod(ref, FireOf(a));
  scheduler.UnscheduleAllMethodForTarget(component);
  Step(1);
  EXPECT_TRUE(a.fired.empty());
  EXPECT_NE(SchedulerTarget(component), SchedulerTarget(&a));
  EXPECT_NE(SchedulerTarget(component), SchedulerTarget());
}

// ---- Targets and callbacks that cannot run ----

TEST_F(SchedulerTest, TaskWithoutTargetOrCallbackNeverRunsAndStays) {
  int runs = 0;
  // Both calls are accepted with a warning. Such a task is passed over on every pass but not
  // dropped, so it stays in the count until it is cancelled.
  scheduler.ScheduleMethod(nullptr, Action([&] { ++runs; }));
  scheduler.ScheduleMethod(&a, Action());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "Scheduler: a task without a target never runs"));
  EXPECT_TRUE(
      LogSink().Contains(engine::LogType::Warning, "Scheduler: a task without a callback never runs"));
  Step(3);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(scheduler.ActiveTaskCount(), 2u);
  scheduler.UnscheduleAllMethodForTarget(nullptr);  // an empty target reaches empty-target tasks
  Step(1);
  EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);
}

TEST_F(SchedulerTest, TaskOfADestroyedTargetNeverRunsAgainAndIsDropped) {
  Owner* doomed = MakeOwner("doomed");
  int runs = 0;
  scheduler.ScheduleMethod(doomed, FireOf(*doomed));
  scheduler.CallMethodWithDelay(doomed, Action([&] { ++runs; }), 1.0f, false);
  scheduler.ScheduleMethod(&a, FireOf(a));
  Step(2);
  engine::Destroy(doomed->GetGameObject());  // gone at the end of this frame
  Step(1);
  // The target went away only after this frame's pass, so its two tasks are still in the list and
  // are dropped in the next one.
  EXPECT_EQ(scheduler.ActiveTaskCount(), 3u);
  Step(60);
  // The one second delay would have ended in frame 60, which lies within the 63 frames stepped.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);
  EXPECT_EQ(a.fired.size(), 63u);
}

TEST_F(SchedulerTest, CallbackThatThrowsIsLoggedAndThePassGoesOn) {
  // Scheduled ahead of the repeating task, so frame 1 in a.fired shows that the pass went on past
  // the exception.
  scheduler.CallMethodWithDelay(&a, Action([] { throw std::runtime_error("boom"); }), 0.0f, false);
  scheduler.ScheduleMethod(&a, FireOf(a));
  Step(3);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "Scheduler: a scheduled callback threw: boom"));
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 1u);  // the one-shot was still cancelled
  EXPECT_EQ(a.fired, (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, DestroyingTheSchedulerFromACallbackEndsThePassSafely) {
  // The three tasks stand before, at and after the point where the scheduler is destroyed. The
  // first has already run, and the last must not be reached although its pass had begun.
  const auto later = scheduler.CallMethodWithDelay(&a, FireOf(a), 0.0f, false);
  scheduler.CallMethodWithDelay(&a, Action([&] { engine::DestroyImmediate(scheduler.GetGameObject()); }),
                                0.0f, false);
  scheduler.CallMethodWithDelay(&a, OtherOf(a), 0.0f, false);
  Step(2);
  EXPECT_EQ(a.fired, Frames{1});
  EXPECT_TRUE(a.other.empty());
  // The handle is kept by the test and can still be asked after the scheduler is gone.
  EXPECT_FALSE(later->IsScheduled());
  EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
}

TEST_F(SchedulerTest, CallbackThatDestroysTheSchedulerAndThrowsIsLoggedWithoutItsContext) {
  scheduler.CallMethodWithDelay(&a, Action([&] {
    engine::DestroyImmediate(scheduler.GetGameObject());
    throw std::runtime_error("after the end");
  }),
                                0.0f, false);
  Step(1);
  const std::vector<engine::LogEntry> entries = LogSink().Entries();
  // Makes sure the loop below really meets an error entry; with none it would pass without
  // checking anything.
  ASSERT_EQ(LogSink().Count(engine::LogType::Error), 1u);
  for (const engine::LogEntry& entry : entries) {
    if (entry.type != engine::LogType::Error) continue;
    EXPECT_EQ(entry.message, "Scheduler: a scheduled callback threw: after the end");
    // The scheduler no longer exists when the error is logged, so the entry must not point to it.
    EXPECT_FALSE(entry.context);
  }
}

TEST_F(SchedulerTest, SteadyPassAllocatesNothing) {
  // Every pass, at short intervals in either time, and waiting; two owners share them.
  constexpr int kFrames = 120;
  // The four kinds fall due every pass, every 6 frames, every 15 frames and not at all during the
  // test.
  const std::vector<std::pair<float, bool>> kinds = {
      {0.0f, false}, {0.1f, false}, {0.25f, true}, {1.0e9f, true}};
  int runs = 0;
  for (int i = 0; i < 400; ++i) {
    Owner& owner = i % 2 ? a : b;
    const auto& [interval, unscaled] = kinds[static_cast<std::size_t>(i) % kinds.size()];
    // Each Action comes from its own lambda and equals no other, so this adds 400 tasks, 100 of
    // each kind, rather than updating a few.
    scheduler.ScheduleMethod(&owner, Action([&runs] { ++runs; }), interval, unscaled);
  }
  Step(2);  // takes the tasks in

  // Taken after the tasks have joined the list. 120 frames are a whole number of both 6 and 15
  // frame intervals, so the count of runs is exact wherever in its interval a task stands.
  const int runsBefore = runs;
  testkit::AllocationScope scope;
  Step(kFrames);
  // Read before the checks below, so that nothing they allocate is counted.
  const std::uint64_t allocations = scope.Count();

  EXPECT_EQ(allocations, 0u);
  // 100 tasks every pass, 100 every 6 frames, 100 every 15 frames.
  EXPECT_EQ(runs - runsBefore, 100 * (kFrames + kFrames / 6 + kFrames / 15));
}

// ---- SchedulerTask on its own ----

TEST_F(SchedulerTest, RemainingTimeCountsDownWithinZeroAndTheInterval) {
  const auto task = scheduler.CallMethodWithDelay(&a, FireOf(a), 2.0f, false);
  EXPECT_FLOAT_EQ(task->GetRemainingTime(), 2.0f);
  Step(30);
  EXPECT_NEAR(task->GetRemainingTime(), 1.5f, 1e-5f);
  // Elapsed time beyond the interval gives 0 rather than -3, and a negative one gives the full 2
  // seconds rather than 3.
  task->SetElapsed(5.0f);
  EXPECT_FLOAT_EQ(task->GetRemainingTime(), 0.0f);
  task->SetElapsed(-1.0f);
  EXPECT_FLOAT_EQ(task->GetRemainingTime(), 2.0f);

  SchedulerTask negative(&a, FireOf(a), -1.0f, false);
  EXPECT_FLOAT_EQ(negative.GetRemainingTime(), 0.0f);
}

TEST_F(SchedulerTest, TaskOutsideASchedulerRunsWhenAdvancedByHand) {
  SchedulerTask task(&a, FireOf(a), 0.25f, false, true);
  task.CustomUpdate(0.2f);
  EXPECT_TRUE(a.fired.empty());
  // 0.2 and 0.1 together pass 0.25. The interval is subtracted and not reset to zero, so 0.05 is
  // left over.
  task.CustomUpdate(0.1f);
  EXPECT_EQ(a.fired.size(), 1u);
  EXPECT_NEAR(task.Elapsed(), 0.05f, 1e-6f);
  EXPECT_FALSE(task.IsScheduled());
  task.SetPaused(true);
  task.CustomUpdate(1.0f);
  EXPECT_EQ(a.fired.size(), 1u);
}

// ---- SchedulerManager ----

TEST_F(SchedulerTest, SchedulerManagerIsAnAlwaysExistingManagerKnownByName) {
  const engine::TypeInfo* type = engine::TypeRegistry::FindByName("SchedulerManager");
  ASSERT_NE(type, nullptr);
  // The component is created from its type information alone, so the cast checks that the name led
  // to the expected class.
  auto* manager = dynamic_cast<tapfit::SchedulerManager*>(GameObject::Create("m")->AddComponent(*type));
  ASSERT_NE(manager, nullptr);
  manager->Initialize();
  EXPECT_EQ(tapfit::SchedulerManager::InstanceIfExist(), manager);
  // The manager must not be picked up by the Updater for updates of its own.
  EXPECT_FALSE(tapfit::Updater::HasUpdateInterface(manager));
  manager->Deinitialize();
}

}  // namespace
