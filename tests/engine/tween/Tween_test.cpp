/*
 * Follows single tweens through their life on the stepped engine: easing, delay, loops, pause,
 * kill, loss of the target and reuse of storage. A typical test creates a tween through Tweens or
 * a DO shortcut, runs some frames, then looks at the written value, the callbacks and the handle.
 * A handle refers to its tween by id and may outlive it, so several tests ask a handle about a
 * tween that has already gone. Delayed calls return the same kind of handle and are tested
 * alongside.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "engine/Engine.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Color.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "testkit/AllocationCounter.h"

namespace {

using engine::Color;
using engine::CustomEase;
using engine::Ease;
using engine::LogType;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tweentest::TweenTest;

TEST_F(TweenTest, ValueTweensTakeTheDefaultEaseFromTheSettings) {
  float eased = -1;
  Tweens::To([] { return 0.0f; }, [&](float x) { eased = x; }, 1.0f, 0.5f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(eased, 0.75f);  // OutQuad at half time

  // With the default now linear, the colour channels read 0.5 at half time, where OutQuad would
  // give 0.75.
  Tweens::Settings().defaultEase = Ease::Linear;
  Color colour;
  Tweens::To([] { return Color(0, 0, 0, 0); }, [&](Color c) { colour = c; }, Color(1, 1, 1, 1), 0.5f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(colour.g, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

// Jumps at exactly t = 0.5. The comparison is strict, so the frame that lands on 0.5 already gives
// 1 and the move stands at its end with half its time left.
struct StepCurve {
  float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
};

TEST_F(TweenTest, ACustomCurveTakesThePlaceOfTheEase) {
  Transform* t = Make();
  engine::DOMoveX(t, 4, 1).SetEase(CustomEase::Of(StepCurve{}));
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 4.0f);
}

TEST_F(TweenTest, ACurveTweenWritesTheCurveAtTheEasedProgress) {
  auto curve = std::make_unique<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 2));
  float value = -1;
  bool completed = false;
  Tweens::ToCurve(
      *curve, [&](float v) { value = v; }, 0.5f)
      .OnComplete([&] { completed = true; });
  curve.reset();  // the tween holds its own copy
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 1.5f);  // OutQuad gives 0.75 of the way at half time; the curve doubles it
  EXPECT_FALSE(completed);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_TRUE(completed);

  // A curve as the ease of any tween: here all the way in the first half.
  Transform* t = Make();
  // The curve reaches 1 at t = 0.5, so x is 2 after 0.25 s and 4 after 0.5 s, although the tween
  // lasts a whole second.
  engine::DOMoveX(t, 4, 1).SetEase(engine::AnimationCurve::Linear(0, 0, 0.5f, 1));
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 2.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 4.0f);
}

// The last two fields are the state after the kill. A quarter of a linear move to 4 has been
// played by then, so a plain kill leaves x at 1 and a completing one puts it at 4.
struct KillCase {
  const char* name;
  bool byTarget;
  bool complete;
  int callbacks;
  float x;
};

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
  const KillCase cases[] = {
      {"handle", false, false, 0, 1.0f},
      {"handle, completing", false, true, 1, 4.0f},
      {"target", true, false, 0, 1.0f},
      {"target, completing", true, true, 1, 4.0f},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = Make();
    // Shared and captured by value, because the callback is stored in a tween made inside this
    // pass of the loop; a reference to a local of the pass could dangle.
    auto callbacks = std::make_shared<int>(0);
    auto xAtCallback = std::make_shared<float>(-1.0f);
    Tween tween = engine::DOMoveX(t, 4, 1).SetEase(Ease::Linear).OnComplete([=] {
      ++*callbacks;
      *xAtCallback = t->Position().x;
    });
    Run(0.25f);
    if (c.byTarget) {
      EXPECT_EQ(Tweens::Kill(t, c.complete), 1);
    } else {
      tween.Kill(c.complete);
    }
    // Running on shows that the killed tween neither moves the target further nor calls back a
    // second time.
    Run(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(*callbacks, c.callbacks);
    EXPECT_FLOAT_EQ(t->Position().x, c.x);
    if (c.complete) {
      EXPECT_FLOAT_EQ(*xAtCallback, 4.0f);  // the end value lands before the callback
    }
  }
}

TEST_F(TweenTest, APausedTweenCountsNoTimeAndIsNotPlaying) {
  Transform* t = Make();
  Tween tween = engine::DOMoveX(t, 4, 1).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_EQ(Tweens::Pause(t), 1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(Tweens::PlayingCount(), 0);
  // A paused tween still counts as tweening its target, unless the second argument asks for
  // playing tweens only.
  EXPECT_TRUE(Tweens::IsTweening(t));
  EXPECT_FALSE(Tweens::IsTweening(t, true));

  // Long enough to finish the move if the pause counted towards its time.
  Run(1.0f);
  EXPECT_FLOAT_EQ(t->Position().x, 1.0f);
  tween.Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 2.0f);
  EXPECT_EQ(Tweens::PlayingCount(), 1);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTimeIsStopped) {
  Transform* scaled = Make();
  Transform* unscaled = Make();
  engine::DOMoveX(scaled, 4, 1).SetEase(Ease::Linear);
  engine::DOMoveX(unscaled, 4, 1).SetEase(Ease::Linear).SetUpdate(true);
  int realTimeCalls = 0;
  int gameTimeCalls = 0;
  // A delayed call counts unscaled time by default, unlike a move, which needs SetUpdate(true) for
  // that. The false on the second call puts it on game time.
  Tweens::DelayedCall(0.5f, [&] { ++realTimeCalls; });
  Tweens::DelayedCall(
      0.5f, [&] { ++gameTimeCalls; }, false);

  engine::Time::SetTimeScale(0);
  Run(0.25f);
  EXPECT_FLOAT_EQ(scaled->Position().x, 0.0f);
  EXPECT_FLOAT_EQ(unscaled->Position().x, 1.0f);
  EXPECT_EQ(realTimeCalls, 0);
  Run(0.25f);
  EXPECT_EQ(realTimeCalls, 1);
  EXPECT_EQ(gameTimeCalls, 0);

  engine::Time::SetTimeScale(1);
  // Only now does game time pass: the scaled move gets half way, the game-time call fires, and the
  // real-time call must not fire again.
  Run(0.5f);
  EXPECT_EQ(gameTimeCalls, 1);
  EXPECT_EQ(realTimeCalls, 1);
  EXPECT_FLOAT_EQ(scaled->Position().x, 2.0f);
}

TEST_F(TweenTest, TheStartDelayRunsBeforeTheFirstLoopAndAgainAfterARestart) {
  Transform* t = Make();
  // The delay ends at 0.5 s and the move then runs from 2 to 4, so 1.0 s gives 3. The first loop
  // ends at 1.5 s, and 1.75 s is a quarter into the second: 2.5.
  Tween tween = engine::DOMoveX(t, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(-1);
  RunTo(0.25f);
  EXPECT_TRUE(tween.IsPlaying());
  t->SetPosition(Vector3(2, 0, 0));  // the start value is read when the delay is over
  RunTo(1.0f);
  EXPECT_FLOAT_EQ(t->Position().x, 3.0f);
  RunTo(1.75f);  // no delay between loops
  EXPECT_FLOAT_EQ(t->Position().x, 2.5f);

  // Restart returns to the start value read earlier, 2, not to the 2.5 the transform holds now. Of
  // the 0.75 s that follow, 0.5 s go to the delay and the rest to a quarter of the move.
  EXPECT_EQ(Tweens::Restart(t), 1);
  EXPECT_FLOAT_EQ(t->Position().x, 2.0f);  // back to the start at once
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 2.0f);  // waiting out the delay again
  Run(0.5f);
  EXPECT_FLOAT_EQ(t->Position().x, 2.5f);
}

// For a yoyo the end depends on whether the number of loops is odd: two legs finish back at 0,
// three at the far end, 4.
struct LoopCase {
  LoopType type;
  int loops;
  float finalX;
};

TEST_F(TweenTest, FiniteLoopsEndOnTheirLastLegAndThenCallBack) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 4.0f}, {LoopType::Yoyo, 2, 0.0f}, {LoopType::Yoyo, 3, 4.0f}};
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.loops);
    Transform* t = Make();
    auto xAtCallback = std::make_shared<float>(-1.0f);
    Tween tween = engine::DOMoveX(t, 4, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([=] {
      *xAtCallback = t->Position().x;
    });
    // Stops one frame short of the end, so that the next single step is the one that completes the
    // last loop.
    Run(0.5f * static_cast<float>(c.loops) - kStep);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(*xAtCallback, -1.0f);
    Run(kStep);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(*xAtCallback, c.finalX);
    EXPECT_FLOAT_EQ(t->Position().x, c.finalX);
  }
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensWithoutCallingBack) {
  engine::GameObject* owner = engine::GameObject::Create("Cell");
  int writes = 0;
  int completions = 0;
  // This tween writes to a local variable, so only SetTarget ties its life to the object. The move
  // below has the transform as its target already.
  Tween value =
      Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f).SetTarget(owner).OnComplete([&] {
        ++completions;
      });
  Tween move =
      engine::DOMove(owner->GetTransform(), Vector3(5, 0, 0), 1.0f).OnComplete([&] { ++completions; });
  Run(0.25f);
  engine::Destroy(owner);
  Run(kStep);  // the object goes at the end of this frame
  // Taken after the frame in which the object goes, since a write during that frame is still
  // allowed.
  const int writesWhileAlive = writes;
  Run(1.0f);
  EXPECT_EQ(writes, writesWhileAlive);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(value.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(TweenTest, AHandleToAKilledTweenNeverReachesTheTweenThatReusesItsStorage) {
  Tween old = engine::DOMoveX(Make(), 1, 1);
  old.Kill();
  Run(kStep);  // storage is recycled at the end of the frame
  Tween fresh = engine::DOMoveX(Make(), 1, 1);
  // Without the same index the test would prove nothing: the old handle has to be told from the
  // new tween by something other than the slot.
  ASSERT_EQ(fresh.Id().index, old.Id().index);
  EXPECT_FALSE(old.IsActive());
  old.Pause();
  old.Kill();
  EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, ATweenMadeDuringTheTweenPassStartsNextFrame) {
  Transform* t = Make();
  Tween made;
  // The call falls due in the first frame, so the move is created while tweens are being updated
  // and must not use up that frame's time. One step later it is 1/16 of the way to 16, hence x =
  // 1.
  Tweens::DelayedCall(
      kStep, [&] { made = engine::DOMoveX(t, 16, 1).SetEase(Ease::Linear); }, false);
  Run(kStep);
  ASSERT_TRUE(made.IsActive());
  EXPECT_FLOAT_EQ(t->Position().x, 0.0f);
  Run(kStep);
  EXPECT_FLOAT_EQ(t->Position().x, 1.0f);
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndGetSafeValues) {
  // A null transform yields an inactive handle and an error that names the shortcut, so the result
  // can still be asked about.
  EXPECT_FALSE(engine::DOMove(nullptr, Vector3(1, 1, 1), 1).IsActive());
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "DOMove"));

  Transform* negative = Make();
  Transform* endlessInstant = Make();
  Transform* noLoops = Make();
  engine::DOMoveX(negative, 4, -1.0f);
  // Endless loops of no length could never be played out, so this tween has to finish at its end
  // value.
  engine::DOMoveX(endlessInstant, 4, 0.0f).SetLoops(-1);
  Tween once = engine::DOMoveX(noLoops, 4, 0.5f).SetEase(Ease::Linear).SetLoops(0);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "duration"));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "loops"));
  Run(kStep);
  EXPECT_FLOAT_EQ(negative->Position().x, 4.0f);
  EXPECT_FLOAT_EQ(endlessInstant->Position().x, 4.0f);
  // The one left is the tween asked for zero loops, which plays once; the two without a usable
  // duration finished in the first frame.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Run(0.5f);
  EXPECT_FALSE(once.IsActive());
}

TEST_F(TweenTest, RunningTweensAllocateNothingInASteadyFrame) {
  // Each kind the game leans on, looping without end, so the measured frames cross many loop ends.
  constexpr int kEach = 100;
  // Full size from the start and never resized, because the tweens keep raw pointers to its
  // elements.
  std::vector<float> values(kEach);
  const engine::TweenPath route({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}});
  std::vector<Transform*> movers;
  for (int i = 0; i < kEach; ++i) {
    const float offset = static_cast<float>(i);
    movers.push_back(Make());
    engine::DOMove(movers.back(), Vector3(offset, 1, 2), 0.5f).SetLoops(-1, LoopType::Yoyo);
    engine::DOPath(Make(), route, 0.75f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    float* value = &values[static_cast<std::size_t>(i)];
    Tweens::To([] { return 0.0f; }, [value](float x) { *value = x; }, offset + 1, 0.5f).SetLoops(-1);
  }
  Run(0.25f);  // they read their start values and settle

  const float valueBefore = values[1];
  const float moverBefore = movers[1]->Position().z;
  testkit::AllocationScope scope;
  // Fourteen and a half loops of 0.5 s. After a whole number of them a restarting tween would show
  // the same value as before, and the checks for movement could not tell it from a stopped one.
  Run(7.25f);  // ends half a loop on from where it began
  // Read before the expectations, whose own allocations would otherwise be counted.
  const std::uint64_t allocations = scope.Count();

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(Tweens::PlayingCount(), 3 * kEach);
  EXPECT_NE(values[1], valueBefore);
  EXPECT_NE(movers[1]->Position().z, moverBefore);
}

// The second engine hands out the same index as the first, so index alone must not make the old
// handle match. The handle is also asked between the two, when no engine exists.
TEST(TweenHandleTest, HandlesFromAnEarlierEngineReadInactive) {
  Tween old;
  {
    engine::Engine first;
    old = Tweens::DelayedCall(1, [] {});
    EXPECT_TRUE(old.IsActive());
  }
  EXPECT_FALSE(old.IsActive());
  engine::Engine second;
  Tween fresh = Tweens::DelayedCall(1, [] {});
  ASSERT_EQ(fresh.Id().index, old.Id().index);
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
