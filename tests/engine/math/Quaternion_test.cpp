/*
 * Fixes the rotation conventions the engine relies on: Euler angles in degrees applied Z, then X,
 * then Y, products that apply the right operand first, and shortest-path interpolation. It then
 * covers conversions to and from axis-angle, look directions and direction pairs, including zero
 * and opposite vectors. A quaternion and its negation are the same rotation, so comparisons go
 * through operator== or through ExpectSameRotation, and not through raw components.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Same rotation, tighter than operator== (which allows about 0.16 degrees).
void ExpectSameRotation(Quaternion a, Quaternion b) {
  // q and -q describe the same rotation, so b is flipped into a's half of the sphere first.
  // Without this, equal rotations reached by different routes would fail on all their non-zero
  // components.
  float sign = Quaternion::Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  EXPECT_NEAR(a.x, sign * b.x, 2e-6f);
  EXPECT_NEAR(a.y, sign * b.y, 2e-6f);
  EXPECT_NEAR(a.z, sign * b.z, 2e-6f);
  EXPECT_NEAR(a.w, sign * b.w, 2e-6f);
}

// Angles that meet at the wrap are close: 359.999 and 0 differ by 0.001 here, not by 359.999.
float CircularDistance(float a, float b) {
  return std::fabs(Mathf::DeltaAngle(a, b));
}

TEST(Quaternion, EulerTurnsZThenXThenYClockwiseAlongEachAxis) {
  struct Case {
    Vector3 euler, in, out;
  };
  // The first seven rows turn about one axis and fix its direction. A row such as {90, 0, 90}
  // fixes the order: Z takes right to up and X takes up to forward, whereas X first would leave
  // right alone and Z would then end at up.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
      {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
      // Orders: each answer differs when the axes are taken in another order.
      {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},   // X before Y
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // Z before X
      {{0, 90, 90}, Vector3::Right(), Vector3::Up()},       // Z before Y
      {{90, 90, 90}, Vector3::Right(), Vector3::Right()},   // Z: up, X: forward, Y: right
  };
  for (const Case& c : cases) {
    Vector3 got = Quaternion::Euler(c.euler) * c.in;
    EXPECT_EQ(got, c.out) << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") gave "
                          << got.x << ", " << got.y << ", " << got.z;
  }
  // The right operand acts first, so the written order Y * X * Z means Z, then X, then Y.
  ExpectSameRotation(Quaternion::Euler(30, 40, 50),
                     Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in;
    bool canonical;  // x within (-90, 90): the same angles come back, modulo 360
  };
  // Angles are unique only while x stays strictly between -90 and 90. Euler(100, 0, 0) comes back
  // as (80, 180, 180), the same rotation in other numbers, and at x = 90 or -90 the Y and Z turns
  // share an axis, so only their combination can be recovered. {720, 1000, -400} counts as
  // canonical since it reduces to (0, 280, 320).
  const Case cases[] = {
      {{0, 0, 0}, true},      {{30, 45, 60}, true},   {{10, 200, 300}, true},    {{-30, 10, 20}, true},
      {{0, 0, 359}, true},    {{89.5f, 10, 5}, true}, {{-89, 180, 90}, true},    {{45, -135, -170}, true},
      {{100, 0, 0}, false},   {{180, 90, 0}, false},  {{90, 30, 0}, false},      {{90, 30, 20}, false},
      {{-90, 45, 15}, false}, {{270, 0, 10}, false},  {{720, 1000, -400}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.EulerAngles();
    // Each angle is reported in [0, 360), so an input of -30 returns as 330. The upper bound
    // excludes 360 itself, which a tiny negative angle could reach by rounding after 360 is added.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      if (c.canonical) {
        EXPECT_LT(CircularDistance(e[i], c.in[i]), 1e-3f) << "component " << i << " = " << e[i];
      }
    }
    // This must hold for the non-canonical rows too: the numbers may change, the rotation may not.
    ExpectSameRotation(Quaternion::Euler(e), q);
  }
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-50, 5, 80);
  Vector3 v(1, 2, 3);
  EXPECT_EQ((a * b) * v, a * (b * v));
  ExpectSameRotation(a * Quaternion::Inverse(a), Quaternion::Identity());
  EXPECT_EQ(Quaternion::Inverse(a) * (a * v), v);
}

TEST(Quaternion, EqualityTreatsOppositeSignsAsTheSameRotation) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
  // One degree apart is well beyond the tolerance of operator==, so this guards against equality
  // that is too loose.
  EXPECT_NE(q, Quaternion::Euler(10, 21, 30));
}

TEST(Quaternion, AngleAxisRoundTrip) {
  // The axis is given with length 2.83 on purpose: AngleAxis has to normalize it, and ToAngleAxis
  // returns the unit form.
  Quaternion q = Quaternion::AngleAxis(120, Vector3(2, 2, 0));
  float angle = 0;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-4f);
  EXPECT_EQ(axis, Vector3(1, 1, 0).Normalized());
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
  // A zero axis gives no direction to turn about, so the result is no rotation.
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
  // angle and axis still hold the values of the 120 degree turn, so the checks below also show
  // that both outputs are overwritten. The identity has no axis of its own, and Right is the fixed
  // stand-by.
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::Right());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Right())), 90.0f,
              1e-4f);
}

TEST(Quaternion, SlerpHitsItsEndpointsAndTakesTheShortArc) {
  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 100, 5);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
  ExpectSameRotation(Quaternion::Slerp(a, b, 3), b);
  Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
  // Halfway means equal angles to both ends. The tolerance is wider than elsewhere because
  // recovering an angle from a dot product loses precision.
  EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(a, b) / 2, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(mid, b), Quaternion::Angle(a, b) / 2, 1e-2f);

  Quaternion quarter = Quaternion::AngleAxis(90, Vector3::Up());
  // The same quarter turn with its signs flipped has a negative dot product with the identity.
  // Blending it directly would go round the long way, 270 degrees; the short arc gives 45 at the
  // midpoint.
  Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
  ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f),
                     Quaternion::AngleAxis(45, Vector3::Up()));
  // At t = 2 the 90 degree arc is carried on to 180, where Slerp would have stopped at the target.
  ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), quarter, 2),
                     Quaternion::AngleAxis(180, Vector3::Up()));
  ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity(), quarter, 1), quarter);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheDelta) {
  Quaternion target = Quaternion::AngleAxis(90, Vector3::Up());
  ExpectSameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 30),
                     Quaternion::AngleAxis(30, Vector3::Up()));
  // A step of 200 exceeds the 90 degrees left, so the result lands on the target instead of
  // passing it.
  ExpectSameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 200), target);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0));
  // The second argument says where the rotated up axis should point; here it is perpendicular to
  // the view, so it is met exactly.
  Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(rolled * Vector3::Up(), Vector3::Right());
  EXPECT_EQ(rolled * Vector3::Forward(), Vector3::Forward());
  Vector3 dir(1, -2, 3);
  Quaternion look = Quaternion::LookRotation(dir, Vector3::Up());
  EXPECT_EQ(look * Vector3::Forward(), dir.Normalized());
  // dir slopes downwards, so the result's up cannot equal the world's up. What can be kept is a
  // level right axis.
  EXPECT_NEAR((look * Vector3::Right()).y, 0.0f, 1e-6f);  // no roll
  // Degenerate input still gives a rotation, never NaN.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()) * Vector3::Right(), Vector3::Up());
  // Opposite directions have a zero cross product, which yields no axis, so another perpendicular
  // one is needed. Many are valid, hence the check looks at the turned vector and not at the
  // quaternion.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
            Vector3::Back());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
            Vector3::Left());
  Vector3 from(1, 2, 3), to(-3, 0.5f, 2);
  // The inputs have different lengths and only their directions count, so both sides are compared
  // normalized.
  EXPECT_EQ(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), to), Quaternion::Identity());
}

}  // namespace
}  // namespace engine
