/*
 * Covers the float and integer vector types together, since they share conventions: tolerant
 * equality, zero as the answer where a direction is undefined, and checked indexing. The expected
 * values are small enough to verify by hand, and most comparisons use the tolerant operator==
 * whose limits the first test establishes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector, EqualityToleratesDifferencesBelowOneHundredThousandth) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000005f, 2, 3));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1.00002f, 2, 3));
  // Both components are off, yet the distance between the points is still only about 7.1e-6.
  EXPECT_EQ(Vector2(0, 0), Vector2(5e-6f, 5e-6f));
  EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 2e-5f));
}

TEST(Vector, NormalizedIsZeroForTooShortVectors) {
  EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
  // A length of 1e-6 is treated as no direction at all; dividing by it would blow rounding noise
  // up to a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  Vector2 v(0, -2);
  v.Normalize();
  EXPECT_EQ(v, Vector2::Down());
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
  // With X right, Y up and Z forward, this order of operands gives +Z; swapping them would negate
  // the result.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
}

TEST(Vector, AnglesAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
  // The angle formula divides by both lengths, so a zero vector needs its own answer, 0, instead
  // of NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Left()), 0.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
  // The target axis need not have unit length: 15 / 25 * 5 = 3.
  EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::Up()), Vector3(2, 0, 4));
  // The part along the normal is reversed: v - 2 * (v . n) * n turns y from -1 to 1.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
}

TEST(Vector, MoveTowardsStopsOnTheTarget) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 4.0f), Vector3(4, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 4.0f), Vector3(10, 0, 0));
  // Start and target coincide, so there is no direction to step in and a division by the distance
  // must be avoided.
  EXPECT_EQ(Vector2::MoveTowards(Vector2::One(), Vector2::One(), 1.0f), Vector2::One());
}

TEST(Vector, ConversionsDropOrAddComponents) {
  Vector3 v3(1, 2, 3);
  EXPECT_EQ(Vector2(v3), Vector2(1, 2));
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector4(v3), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), v3);
  EXPECT_EQ(Vector3Int(1, -2, 3).ToVector3(), Vector3(1, -2, 3));
  EXPECT_EQ(Vector2Int(4, 5) * 2 - Vector2Int::One(), Vector2Int(7, 9));
  // Rounding follows Mathf: the half in 2.5 goes to the even 2, and -0.6 goes to -1.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -0.6f)), Vector2Int(2, -1));
}

TEST(Vector, IndexOutsideTheComponentsThrows) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v[2], 3.0f);
  // The non-const index returns a reference, so writing through it changes the named component.
  v[0] = 5;
  EXPECT_EQ(v.x, 5.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

}  // namespace
}  // namespace engine
