/*
 * Checks the curve, vector, grid-cell and number helpers against values worked out by hand. Curve
 * results go through ExpectPoints, which compares lengths and then hands each pair to ExpectNear,
 * so rounding in the interpolation does not fail a test. The other helpers are mostly compared
 * exactly, with inputs chosen for edge cases such as negative numbers, malformed text and limits
 * that are just met.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "support/ScopedCulture.h"
#include "util/math/Bezier.h"
#include "util/math/NumericExtension.h"
#include "util/math/Vector2i.h"
#include "util/math/VectorExtension.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using tapfit::Bezier;
using tapfit::NumericExtension;
using tapfit::Vector2i;
using tapfit::VectorExtension;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
  // ASSERT leaves this function on a length mismatch, so the loop cannot index past the end of
  // actual.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(actual[i], expected[i]);
  }
}

TEST(BezierTest, PointsMatchTheirEndsAndMiddles) {
  const Vector3 start(0, 0, 0), end(4, 0, 2), pivot(2, 4, 0), pivot2(4, 4, 0);
  struct Case {
    float t;
    Vector3 linear, quadratic, cubic;
  };
  // At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, giving x = 0.5 * 2 + 0.25 * 4 = 2. The
  // cubic weights are 1/8, 3/8, 3/8, 1/8, giving x = 0.75 + 1.5 + 0.5 = 2.75 and y = 1.5 + 1.5 =
  // 3.
  const Case cases[] = {
      {0.0f, start, start, start},
      {1.0f, end, end, end},
      {0.5f, {2, 0, 1}, {2, 2, 0.5f}, {2.75f, 3, 0.25f}},
  };
  for (const auto& [t, linear, quadratic, cubic] : cases) {
    SCOPED_TRACE(t);
    ExpectNear(Bezier::GetLinearPoint(start, end, t), linear);
    ExpectNear(Bezier::GetQuadraticPoint(start, end, pivot, t), quadratic);
    ExpectNear(Bezier::GetCubicPoint(start, end, pivot, pivot2, t), cubic);
  }
}

TEST(BezierTest, CurvesLeaveOutTheStartAndEndAtTheEnd) {
  const Vector3 start(0, 0, 0), end(4, 8, 0);
  // The last argument is the number of points, taken at t = 1/4, 2/4, 3/4 and 1, so consecutive
  // curves can be joined without repeating the shared point.
  ExpectPoints(Bezier::GetLinearCurve(start, end, 4), {{1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 8, 0}});
  ExpectPoints(Bezier::GetQuadraticCurve(start, end, Vector3(0, 8, 0), 2), {{1, 6, 0}, {4, 8, 0}});
  // A zero or negative count gives an empty curve.
  EXPECT_TRUE(Bezier::GetLinearCurve(start, end, 0).empty());
  EXPECT_TRUE(Bezier::GetCubicCurve(start, end, start, end, -3).empty());
}

TEST(BezierTest, CubicCurveWithOnePivotIsTheQuadraticCurve) {
  const Vector3 start(0, 0, 0), end(2, 0, 0), pivot(1, 3, 0);
  // This curve is not a sampling of GetCubicPoint. With both pivots at (1, 3, 0), the cubic
  // weights would give y = 2.25 at the middle, where the quadratic gives 1.5.
  ExpectPoints(Bezier::GetCubicCurve(start, end, pivot, pivot, 5),
               Bezier::GetQuadraticCurve(start, end, pivot, 5));
  // Pivots mirrored across the chord cancel out at the middle, leaving the chord's own midpoint.
  ExpectNear(Bezier::GetCubicCurve(start, end, pivot, Vector3(1, -3, 0), 2)[0], {1, 0, 0});
}

TEST(BezierTest, CurvinessBendsAtRightAnglesInTheXYPlane) {
  const Vector3 start(0, 0, 0), end(2, 0, 0);
  // Pivot (1, -1, 0): the middle of the curve is halfway to it.
  ExpectPoints(Bezier::GetQuadraticCurve(start, end, 1.0f, 2), {{1, -0.5f, 0}, end});
  // A negative value bends to the other side: the pivot is (1, 2, 0), so y at the middle is 0.5 *
  // 2 = 1.
  ExpectPoints(Bezier::GetQuadraticCurve(start, end, -2.0f, 2), {{1, 1, 0}, end});
  // The pivot's Z is 0 even between raised ends.
  ExpectPoints(Bezier::GetQuadraticCurve(Vector3(0, 0, 4), Vector3(0, 2, 4), 1.0f, 2),
               {{0.5f, 1, 2}, {0, 2, 4}});
  // Zero curviness puts the pivot on the chord's midpoint, which makes the quadratic evenly spaced
  // along the straight line.
  ExpectPoints(Bezier::GetQuadraticCurve(start, end, 0.0f, 2), Bezier::GetLinearCurve(start, end, 2));
  // A segment along Z alone has no right angle in XY: the straight line, not NaN.
  ExpectPoints(Bezier::GetQuadraticCurve(start, Vector3(0, 0, 2), 1.0f, 2), {{0, 0, 1}, {0, 0, 2}});
}

TEST(VectorExtensionTest, MixedDimensionsKeepOrDropZ) {
  const Vector3 v3(1, 2, 3);
  const Vector2 v2(10, 20);
  // The first operand decides the result type: a Vector3 keeps its own z of 3, and a Vector2
  // ignores the z of the second operand.
  EXPECT_EQ(VectorExtension::Add(v3, v2), Vector3(11, 22, 3));
  EXPECT_EQ(VectorExtension::Sub(v3, v2), Vector3(-9, -18, 3));
  EXPECT_EQ(VectorExtension::Add(v2, v3), Vector2(11, 22));
  EXPECT_EQ(VectorExtension::Sub(v2, v3), Vector2(9, 18));
  EXPECT_EQ(VectorExtension::Translate(v3, v2), Vector3(11, 22, 3));
  EXPECT_EQ(VectorExtension::Translate(v3, 1, 1, 1), Vector3(2, 3, 4));
  // Translating a Vector2 by three offsets gives a Vector3 whose z is the third offset.
  EXPECT_EQ(VectorExtension::Translate(v2, 1, 2, 7), Vector3(11, 22, 7));
  EXPECT_EQ(VectorExtension::ToVector3(v2), Vector3(10, 20, 0));
  EXPECT_EQ(VectorExtension::ToVector2(v3), Vector2(1, 2));
  EXPECT_EQ(VectorExtension::FlipY(VectorExtension::SetZ(v3, 9)), Vector3(1, -2, 9));
}

TEST(VectorExtensionTest, CompareToIsStrictAndClampWorksPerComponent) {
  EXPECT_TRUE(VectorExtension::CompareTo(Vector3(1, 2, 3), Vector3(1.05f, 1.95f, 3), 0.1f));
  // The z values differ by exactly the tolerance of 0.5, which does not count as close. By the
  // same rule, equal vectors fail at tolerance 0.
  EXPECT_FALSE(VectorExtension::CompareTo(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.5f));
  EXPECT_FALSE(VectorExtension::CompareTo(Vector2(0, 0), Vector2(0, 0), 0.0f));
  EXPECT_EQ(VectorExtension::Clamp(Vector3(5, -5, 0.5f), 0, 1), Vector3(1, 0, 0.5f));
  EXPECT_EQ(VectorExtension::Clamp(Vector2(5, -5), -1, 1), Vector2(1, -1));
}

TEST(Vector2iTest, TextReadsBackOnlyFromExactlyTwoParts) {
  struct Case {
    const char* text;
    Vector2i expected;
  };
  // Repeated and outer spaces are ignored, and then exactly two parts are needed: "1 2 3" and "5"
  // give (0, 0). A part that is not a number reads as 0 on its own, so "3 x" keeps its 3.
  const Case cases[] = {
      {"3  -4", {3, -4}}, {" 7 8 ", {7, 8}}, {"3 x", {3, 0}},   {"1 2 3", {0, 0}},
      {"5", {0, 0}},      {"", {0, 0}},      {nullptr, {0, 0}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Vector2i(text), expected) << (text ? text : "(absent)");
  EXPECT_EQ(Vector2i(3, -4).ToString(), "3  -4");
  // ToString puts two spaces between the parts, so the round trip depends on the constructor
  // accepting repeated spaces.
  EXPECT_EQ(Vector2i(Vector2i(-12, 5).ToString()), Vector2i(-12, 5));
}

TEST(Vector2iTest, GridDistanceConstantsAndHashing) {
  // Distance counts grid steps: |1 + 2| + |1 - 5| = 3 + 4 = 7.
  EXPECT_EQ(Vector2i::Distance(Vector2i(1, 1), Vector2i(-2, 5)), 7);
  EXPECT_EQ(Vector2i::left + Vector2i::up + Vector2i::right + Vector2i::down, Vector2i::zero);
  EXPECT_EQ(Vector2i::one, Vector2i(1, 1));
  EXPECT_NE(Vector2i(1, 2), Vector2i(2, 1));
  EXPECT_TRUE(Vector2i(1, 2).Equals(Vector2i(1, 2)));
  // 5 is 6 xor 3 (110 xor 011 = 101).
  EXPECT_EQ(Vector2i(6, 3).GetHashCode(), 5);
  EXPECT_EQ(Vector2i(2, 3).ConvertToV3(), Vector3(2, 3, 0));
  // Swapped coordinates may share a hash, so keeping (1, 2) apart from (2, 1) rests on equality;
  // the repeated (1, 2) is dropped.
  const std::unordered_set<Vector2i> cells = {{1, 2}, {2, 1}, {1, 2}};
  EXPECT_EQ(cells.size(), 2u);
}

TEST(NumericExtensionTest, ClampCutAndParity) {
  EXPECT_EQ(NumericExtension::Clamp(5, 0, 3), 3);
  EXPECT_EQ(NumericExtension::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(NumericExtension::Clamp(std::string("m"), "a", "k"), "k");
  EXPECT_FLOAT_EQ(NumericExtension::Cut(3.14159f, 2), 3.14f);
  // Cut drops digits towards zero: -27.89 becomes -27 and then -2.7, where rounding down would
  // give -2.8.
  EXPECT_DOUBLE_EQ(NumericExtension::Cut(-2.789, 1), -2.7);
  EXPECT_DOUBLE_EQ(NumericExtension::Cut(2.5, 0), 2.0);
  // In C++ -3 % 2 is -1, so a parity test that compares with 1 would miss negative odd numbers.
  EXPECT_TRUE(NumericExtension::IsOdd(-3));
  EXPECT_TRUE(NumericExtension::IsEven(-4));
  EXPECT_TRUE(NumericExtension::IsEven(0));
  EXPECT_FALSE(NumericExtension::IsOdd(10LL));
}

}  // namespace
