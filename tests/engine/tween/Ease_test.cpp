/*
 * Evaluates easing curves by kind and progress. The end points are checked by walking the kinds by
 * number, and the shapes by comparing a table of samples with known values. A number that names no
 * kind is tried last.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::Easing;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  for (int kind = 0; kind < Easing::KindCount; ++kind) {
    SCOPED_TRACE(kind);
    const auto ease = static_cast<Ease>(kind);
    EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
  }
}

struct Sample {
  Ease ease;
  float t;
  float expected;
};

// Values worked out by hand from the curves' formulas; a row out of place in the table shows here.
const Sample kSamples[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(static_cast<int>(sample.ease));
    // Back and elastic curves overshoot, so clamping the result to 0..1 would break their rows.
    EXPECT_NEAR(Easing::Evaluate(sample.ease, sample.t), sample.expected, 1e-5f);
  }
}

TEST(EaseTest, AKindOutsideTheEnumerationFallsBackToLinear) {
  // The number must stay at or above KindCount, or this would test a real curve.
  EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(200), 0.3f), 0.3f);
}

}  // namespace
