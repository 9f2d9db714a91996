/*
 * Plays transform tweens on the stepped engine and compares position, rotation or scale with
 * values worked out by hand. The path tests follow one tween through a list of absolute times,
 * while the rotation and shortcut tables make a new transform for each case and run for a relative
 * time. Where the ease is linear, the expected values are plain fractions of the way.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "engine/log/LogEntry.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using tweentest::ExpectNear;
using tweentest::TweenTest;

// An L-shaped route six units long: four along +X, then two along +Z.
const std::vector<Vector3> kRoute = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}};

struct PathSample {
  float time;
  Vector3 position;
};

class PathTweenTest : public TweenTest {
 protected:
  // Samples must come in rising order of time and on multiples of kStep: RunTo advances by the
  // difference from the time already run, rounded to whole frames.
  void Check(Transform* t, const std::vector<PathSample>& samples) {
    for (const PathSample& sample : samples) {
      SCOPED_TRACE(sample.time);
      RunTo(sample.time);
      ExpectNear(t->Position(), sample.position);
    }
  }
};

TEST_F(PathTweenTest, ALinearYoyoRunsBackAndForthAtConstantSpeed) {
  Transform* t = Make(Vector3(9, 9, 9));  // put on the route by the first frame
  // Six units in 3 s is two units a second, so the corner comes at 2 s. At 5.5 s the way back has
  // covered five units, which leaves x = 1.
  Tween tween = engine::DOPath(t, kRoute, 3.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Check(t, {
               {1.0f, {2, 0, 0}},
               {2.0f, {4, 0, 0}},
               {2.5f, {4, 0, 1}},
               {3.0f, {4, 0, 2}},
               {4.0f, {4, 0, 0}},  // on the way back
               {5.5f, {1, 0, 0}},
               {6.0f, {0, 0, 0}},
               {7.0f, {2, 0, 0}},  // and out again
           });
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(PathTweenTest, AnEasedYoyoRetracesItsOutwardRunInMirrorTime) {
  Transform* t = Make();
  // Eight ninths of six units is 16/3, or 4/3 past the corner. If the ease started afresh on the
  // way back, 4 s would give x = 8/3 instead.
  engine::DOPath(t, kRoute, 3.0f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
  // OutQuad covers 5/9 of the route in the first third of a leg and 8/9 in two thirds.
  Check(t, {
               {1.0f, {10.0f / 3.0f, 0, 0}},
               {2.0f, {4, 0, 4.0f / 3.0f}},
               {4.0f, {4, 0, 4.0f / 3.0f}},  // one second past the far end = one second before it
               {5.0f, {10.0f / 3.0f, 0, 0}},
           });
}

TEST_F(PathTweenTest, APathWithoutWaypointsLeavesThePositionAlone) {
  Transform* t = Make(Vector3(1, 2, 3));
  Tween tween = engine::DOPath(t, std::vector<Vector3>{}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "no waypoints"));
  Run(0.5f);
  ExpectNear(t->Position(), Vector3(1, 2, 3));
  // An empty route is reported, yet the tween keeps running without writing anything, so the
  // caller's handle stays valid.
  EXPECT_TRUE(tween.IsPlaying());
}

struct RotateCase {
  RotateMode mode;
  float at;
  float yaw;
};

TEST_F(TweenTest, AFastRotationTakesTheShortestTurn) {
  // From 350 to 10 the short way is 20 degrees up through 360, so a quarter of it gives 355.
  // Through the angles as written it is 340 degrees down, and half of that gives 180.
  const RotateCase cases[] = {
      {RotateMode::Fast, 0.25f, 355.0f},
      {RotateMode::Fast, 0.5f, 0.0f},
      {RotateMode::Fast, 1.0f, 10.0f},
      {RotateMode::FastBeyond360, 0.5f, 180.0f},  // the long way, through the angles as written
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(c.at);
    Transform* t = Make();
    t->SetRotation(Quaternion::Euler(0, 350, 0));
    engine::DORotate(t, Vector3(0, 10, 0), 1.0f, c.mode).SetEase(Ease::Linear);
    Run(c.at);
    // Measures the angle between the rotations, because equal rotations can have different Euler
    // numbers, such as 355 and -5.
    EXPECT_LT(Quaternion::Angle(t->Rotation(), Quaternion::Euler(0, c.yaw, 0)), 0.05f);
  }
}

struct ShortcutCase {
  const char* name;
  std::function<Tween(Transform*)> make;
  std::function<Vector3(Transform*)> read;
  Vector3 atHalfTime;
};

TEST_F(TweenTest, EachShortcutDrivesItsOwnProperty) {
  Transform* parent = Make(Vector3(10, 0, 0), "Parent");
  const auto world = [](Transform* t) { return t->Position(); };
  const ShortcutCase cases[] = {
      {"move", [](Transform* t) { return engine::DOMove(t, Vector3(2, 4, 6), 1); }, world, {1, 2, 3}},
      {"move, snapping",
       [](Transform* t) { return engine::DOMove(t, Vector3(3, 3, 3), 1, true); },
       world,
       {2, 2, 2}},
      {"move y", [](Transform* t) { return engine::DOMoveY(t, 4, 1); }, world, {0, 2, 0}},
      {"local move",
       [&](Transform* t) {
         // The child keeps its local position, zero, and so stands at world x = 10; half of the
         // local move to 2 then reads as 11.
         t->SetParent(parent, false);
         return engine::DOLocalMove(t, Vector3(2, 0, 0), 1);
       },
       world,
       {11, 0, 0}},
      {"scale",
       [](Transform* t) { return engine::DOScale(t, 3.0f, 1); },
       [](Transform* t) { return t->LocalScale(); },
       {2, 2, 2}},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = Make();
    c.make(t).SetEase(Ease::Linear);
    EXPECT_TRUE(engine::Tweens::IsTweening(t));  // the transform is the target
    Run(0.5f);
    ExpectNear(c.read(t), c.atHalfTime);
  }
}

}  // namespace
