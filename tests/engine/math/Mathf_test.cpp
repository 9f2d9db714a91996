/*
 * Pins down the scalar helpers at the inputs where implementations tend to differ: exact halves,
 * values too big for int, NaN, numbers next to zero, negative wraps and empty ranges. Each test is
 * independent and calls static functions; SmoothDamp is the one helper here that carries state
 * between calls, through a velocity the caller owns.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float in, out;
  };
  // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. The -0.0f row compares equal to
  // 0.0f, so the sign of zero is not checked.
  for (Case c : {Case{0.5f, 0.0f},
                 {1.5f, 2.0f},
                 {2.5f, 2.0f},
                 {3.5f, 4.0f},
                 {-0.5f, -0.0f},
                 {-1.5f, -2.0f},
                 {-2.5f, -2.0f},
                 {2.4f, 2.0f},
                 {2.6f, 3.0f},
                 {-2.6f, -3.0f},
                 {7.0f, 7.0f}}) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
  // NaN has no nearest integer, and a bare cast of it to int is undefined behaviour, so zero is
  // the agreed answer.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorNearZero) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // one part in two million
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));      // the floor is denormal-small
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_TRUE(Mathf::Approximately(0.0f, -0.0f));
}

TEST(Mathf, SmallestPositiveFloats) {
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Epsilon is the smallest denormal: half of it has no representation and rounds to zero. This
  // fails if the build flushes denormals.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MinNormal, 1.17549435e-38f);
}

TEST(Mathf, WrappingAndAngles) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  // The wave has period 4 for length 2: 5 wraps to 1, and 2 - |1 - 2| = 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360; the result is not wrapped
  // back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, InterpolationClampsWhereItShould) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // An empty range would divide by zero, so 0 is returned.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float value = 0.0f, velocity = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is updated by reference and must be passed back in on the next frame. The 120
    // steps cover two seconds, several times the 0.3 smoothing time.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-2f);
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, 0.0f), 3.0f);  // no time, no move
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
  // The next power would be 2^31, which does not fit in an int, so 0 signals that there is no
  // answer.
  EXPECT_EQ(Mathf::NextPowerOfTwo((1 << 30) + 1), 0);
}

}  // namespace
}  // namespace engine
