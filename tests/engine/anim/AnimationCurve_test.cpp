/*
 * Evaluates curves at chosen times and compares the results with values worked out by hand. One
 * table covers tangents, weights, wrap modes and degenerate input such as no keys, NaN and
 * infinite time. The other tests look at which side of a key a weight applies to, and at building
 * a curve whose two times are equal.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WeightedMode;
using engine::WrapMode;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Flat tangents with both sides flagged as weighted, so the weights alone shape the segment.
Keyframe Weighted(float time, float value, float inWeight, float outWeight) {
  Keyframe key(time, value, 0.0f, 0.0f, inWeight, outWeight);
  key.weightedMode = WeightedMode::Both;
  return key;
}

struct Case {
  std::string name;
  AnimationCurve curve;
  float time;
  float expected;
};

AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  return curve;
}

TEST(AnimationCurveTest, EvaluatesKnownValues) {
  // Halfway through this two-second segment the Hermite terms are 0.125 * 2 * 1 = 0.25 from the
  // first key's out tangent and 0.5 * 4 = 2 from the second value, which gives 2.25.
  const AnimationCurve tangents({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 4.0f, 0.0f, 0.0f)});
  // An infinite tangent on either side of a segment makes it a step: the earlier key's value holds
  // until the next key's time is reached, and there the new value reads at once.
  const AnimationCurve stepped({Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 3.0f)});
  const AnimationCurve steppedIn({Keyframe(0.0f, 1.0f), Keyframe(1.0f, 3.0f, kInfinity, 0.0f)});
  // Both weights at 1 and flat tangents: the Bezier x(u) = 3(1-u)^2 u + u^3, y(u) = 3u^2 - 2u^3.
  const AnimationCurve heavy({Weighted(0.0f, 0.0f, 1.0f, 1.0f), Weighted(1.0f, 1.0f, 1.0f, 1.0f)});
  // Weights of a third, flagged or not, are the plain Hermite curve.
  const AnimationCurve third(
      {Weighted(0.0f, 0.0f, 1.0f / 3.0f, 1.0f / 3.0f), Weighted(1.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f)});
  AnimationCurve threeKeys({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 0.0f)});

  // The value 0.15625 comes up for two reasons. A flat Hermite segment gives 3t^2 - 2t^3 at t =
  // 0.25, which is 0.1875 - 0.03125. The heavy curve gives the same y at u = 1/4, but there x =
  // 0.421875 + 0.015625 = 0.4375, so it has to be read at that time instead.
  const std::vector<Case> cases = {
      {"linear inside", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.25f},
      {"linear with offset", AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 2.5f, 17.5f},
      {"linear at the last key", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 1.0f},
      {"ease in out, middle", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
      {"ease in out, quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
      {"constant", AnimationCurve::Constant(0.0f, 2.0f, 7.0f), 1.3f, 7.0f},
      {"hermite tangents", tangents, 1.0f, 2.25f},
      {"infinite out tangent holds", stepped, 0.99f, 1.0f},
      {"infinite out tangent, at the next key", stepped, 1.0f, 3.0f},
      {"infinite in tangent holds", steppedIn, 0.5f, 1.0f},
      {"weighted heavy, middle", heavy, 0.5f, 0.5f},
      {"weighted heavy, u = 1/4", heavy, 0.4375f, 0.15625f},
      {"weighted a third equals hermite", third, 0.25f, 0.15625f},
      {"second segment", threeKeys, 1.5f, 0.5f},
      {"no keys", AnimationCurve(), 3.0f, 0.0f},
      {"one key", AnimationCurve({Keyframe(2.0f, 5.0f)}), -10.0f, 5.0f},
      {"NaN reads the first key", AnimationCurve::Linear(0.0f, 4.0f, 1.0f, 8.0f), std::nanf(""), 4.0f},
      {"clamp before", Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), -1.0f, 0.0f},
      {"clamp after", Wrapped(WrapMode::Once, WrapMode::Once), 2.0f, 1.0f},
      {"loop after", Wrapped(WrapMode::Loop, WrapMode::Loop), 1.25f, 0.25f},
      {"loop before", Wrapped(WrapMode::Loop, WrapMode::Loop), -0.25f, 0.75f},
      {"ping-pong after, going back", Wrapped(WrapMode::PingPong, WrapMode::PingPong), 1.25f, 0.75f},
      {"ping-pong after, forward again", Wrapped(WrapMode::PingPong, WrapMode::PingPong), 2.25f, 0.25f},
      {"ping-pong before", Wrapped(WrapMode::PingPong, WrapMode::PingPong), -0.25f, 0.25f},
      {"mixed: loop before, clamp after", Wrapped(WrapMode::Loop, WrapMode::Clamp), 5.0f, 1.0f},
      {"infinite time loops to the end key", Wrapped(WrapMode::Loop, WrapMode::Loop), kInfinity, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, OnlyTheFlaggedSideOfAKeyUsesItsWeight) {
  // Out weight 1 on the first key, but only flagged for the in side: the segment stays Hermite.
  Keyframe start(0.0f, 0.0f, 0.0f, 0.0f, 1.0f / 3.0f, 1.0f);
  // The segment leaves the first key by its out side, so flagging the in side must have no effect
  // on it.
  start.weightedMode = WeightedMode::In;
  const AnimationCurve ignored({start, Keyframe(1.0f, 1.0f)});
  EXPECT_NEAR(ignored.Evaluate(0.25f), 0.15625f, 1e-5f);

  start.weightedMode = WeightedMode::Out;
  const AnimationCurve used({start, Keyframe(1.0f, 1.0f)});
  // The gap of 0.01 is far above the 1e-5 tolerance used for a match, so rounding cannot pass for
  // an effect of the weight.
  EXPECT_GT(std::fabs(used.Evaluate(0.25f) - 0.15625f), 0.01f);
  // The weighted curve still runs monotonically from key to key.
  float previous = used.Evaluate(0.0f);
  for (int i = 1; i <= 20; ++i) {
    const float value = used.Evaluate(static_cast<float>(i) / 20.0f);
    // The small slack lets rounding through where the curve is nearly flat. The last pass reads
    // time 1, which leaves the end key's value in `previous` for the check after the loop.
    EXPECT_GE(value, previous - 1e-6f) << i;
    previous = value;
  }
  EXPECT_NEAR(previous, 1.0f, 1e-6f);
}

TEST(AnimationCurveTest, HelpersWithEqualTimesMakeOneKey) {
  // A span of zero has no slope, so the first value is kept and the 9 is dropped.
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 9.0f);
  ASSERT_EQ(line.Length(), 1u);
  EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 2.0f);
}

}  // namespace
