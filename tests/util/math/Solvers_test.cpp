/*
 * Checks two closed-form polynomial solvers: CubicFunction for cubics and QuadraticFunction, which
 * solves quartics. Coefficients are passed from the highest power down, and the expected roots
 * come from products of known factors. The cubic solver returns only real roots, each once, while
 * the quartic solver always fills four slots, repeats multiple roots and marks complex ones as
 * NaN. ExpectRoots does the comparing, and Real first strips the NaNs where complex roots may
 * occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "util/math/CubicFunction.h"
#include "util/math/QuadraticFunction.h"

namespace {

using tapfit::CubicFunction;
using tapfit::QuadraticFunction;

constexpr float kTolerance = 1e-4f;

std::string Show(const std::vector<float>& roots) {
  std::string text;
  for (float root : roots)
    text += std::to_string(root) + " ";
  return text;
}

// The vectors are taken by value because the unordered case sorts them. NaN has no place in an
// ordering, so callers must remove it before asking for an unordered comparison.
void ExpectRoots(std::vector<float> actual, std::vector<float> expected, bool ordered) {
  if (!ordered) {
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
  }
  // ASSERT stops here on a wrong number of roots, before the loop indexes actual, and prints the
  // roots found.
  ASSERT_EQ(actual.size(), expected.size()) << Show(actual);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], kTolerance) << Show(actual);
}

TEST(CubicFunctionTest, ThreeRealRootsComeInTheTrigonometricOrder) {
  // The expected order fits 2 - 2 sqrt(1/3) cos(angle) at 30, 150 and 270 degrees, which gives 1,
  // 3 and 2.
  ExpectRoots(CubicFunction::Solutions(1, -6, 11, -6), {1, 3, 2}, true);
  // A leading coefficient other than 1 is divided out.
  ExpectRoots(CubicFunction::Solutions(2, -12, 22, -12), {1, 3, 2}, true);
}

TEST(CubicFunctionTest, OneRealRootDoubleRootsAndTripleRoots) {
  struct Case {
    float a, b, c, d;
    std::vector<float> expected;
  };
  // A repeated root is listed once, so (x - 1)^2 (x - 2) gives two values and (x - 1)^3 gives one.
  const Case cases[] = {
      {1, 0, 0, -8, {2}},      // x^3 - 8: one real root, a complex pair
      {1, 0, 1, 0, {0}},       // x (x^2 + 1)
      {1, -4, 5, -2, {2, 1}},  // (x - 1)^2 (x - 2): R < 0
      {1, 4, 5, 2, {-2, -1}},  // (x + 1)^2 (x + 2): R > 0, the double root too
      {1, -3, 3, -1, {1}},     // (x - 1)^3
      {1, 0, 0, 0, {0}},       // x^3
  };
  for (const auto& [a, b, c, d, expected] : cases) {
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c << " " << d);
    ExpectRoots(CubicFunction::Solutions(a, b, c, d), expected, false);
  }
}

class CubicDegenerateTest : public testsupport::EngineTest {};

TEST_F(CubicDegenerateTest, AZeroLeadingCoefficientSolvesTheLowerDegreeEquation) {
  struct Case {
    float b, c, d;
    std::vector<float> expected;
  };
  // With a = 0 the equation falls to degree two, one or zero. A double root is again listed once,
  // and a constant equation gives no roots.
  const Case cases[] = {
      {1, -3, 2, {1, 2}},  // x^2 - 3x + 2
      {1, -2, 1, {1}},     // (x - 1)^2
      {1, 0, 1, {}},       // x^2 + 1
      {0, 2, -4, {2}},     // 2x - 4
      {0, 0, 5, {}},       // 5 = 0
  };
  for (const auto& [b, c, d, expected] : cases) {
    SCOPED_TRACE(testing::Message() << b << " " << c << " " << d);
    ExpectRoots(CubicFunction::Solutions(0, b, c, d), expected, false);
  }
  // The log collects over the whole loop, so this shows that at least one of the calls warned, not
  // that each did.
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "a is 0"));
}

// The solver's array has a fixed size of four, so the number of real roots is only known once the
// NaN slots are dropped.
std::vector<float> Real(const std::array<float, 4>& roots) {
  std::vector<float> real;
  for (float root : roots)
    if (!std::isnan(root)) real.push_back(root);
  return real;
}

TEST(QuadraticFunctionTest, FourRealRootsOfMonicQuartics) {
  struct Case {
    float b, c, d, e;
    std::vector<float> expected;
  };
  // Roots keep their multiplicity here: (x - 1)^4 must give 1 four times. In the fourth case,
  // shifting by 2.5 turns the roots into -1.5, -0.5, 0.5 and 1.5, so the odd term vanishes
  // although b is -10.
  const Case cases[] = {
      {-11, 41, -61, 30, {1, 2, 3, 5}},
      {-3, -15, 19, 30, {-3, -1, 2, 5}},
      {0, -5, 0, 4, {-2, -1, 1, 2}},     // biquadratic
      {-10, 35, -50, 24, {1, 2, 3, 4}},  // no odd term once shifted by b/4, though b is not 0
      {-4, 6, -4, 1, {1, 1, 1, 1}},      // (x - 1)^4
      {-6, 13, -12, 4, {1, 1, 2, 2}},    // two double roots
      {-9.5f, 19.5f, -14.5f, 3.5f, {0.5f, 1, 1, 7}},
      {1, -6, 0, 0, {-3, 0, 0, 2}},
  };
  for (const auto& [b, c, d, e, expected] : cases) {
    SCOPED_TRACE(testing::Message() << b << " " << c << " " << d << " " << e);
    ExpectRoots(Real(QuadraticFunction::Solutions(1, b, c, d, e)), expected, false);
  }
}

TEST(QuadraticFunctionTest, ComplexRootsComeOutAsNaN) {
  struct Case {
    float b, c, d, e;
    std::vector<float> expected;
  };
  // Since the sizes must match, each complex root has to be NaN: x^4 - 16 has two NaN slots beside
  // -2 and 2, and x^4 + 1 has four.
  const Case cases[] = {
      {0, 0, 0, 1, {}},              // x^4 + 1
      {0, 0, 0, -16, {-2, 2}},       // x^4 - 16
      {-2, 1, 8, -20, {-2, 2}},      // (x^2 - 4)(x^2 - 2x + 5)
      {-14, 70, -150, 125, {5, 5}},  // (x - 5)^2 (x^2 - 4x + 5)
      {-6, 14, -190, 725, {5, 5}},  // (x - 5)^2 (x^2 + 4x + 29): the resolvent's first root does not split it
  };
  for (const auto& [b, c, d, e, expected] : cases) {
    SCOPED_TRACE(testing::Message() << b << " " << c << " " << d << " " << e);
    ExpectRoots(Real(QuadraticFunction::Solutions(1, b, c, d, e)), expected, false);
  }
}

TEST(QuadraticFunctionTest, TheLeadingCoefficientIsNotUsed) {
  // The order of the four formulas is kept for the monic case.
  const std::array<float, 4> roots = QuadraticFunction::Solutions(1, -11, 41, -61, 30);
  ExpectRoots(std::vector<float>(roots.begin(), roots.end()), {5, 1, 3, 2}, true);
  // Even a = 0 gives the same four roots, so a caller with a non-monic quartic must divide the
  // other coefficients by a first.
  for (float a : {0.0f, 2.0f, -3.0f}) {
    const std::array<float, 4> same = QuadraticFunction::Solutions(a, -11, 41, -61, 30);
    ExpectRoots(std::vector<float>(same.begin(), same.end()), {5, 1, 3, 2}, true);
  }
}

}  // namespace
