#include "util/math/CubicFunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace {

// Where two double roots meet, T + S is the rounding of a square root of a tiny difference; it stays
// well below this share of S, while a true complex pair has T + S comparable to S.
constexpr double kDoubleRootTolerance = 1e-6;

std::vector<double> LowerDegree(double b, double c, double d) {
  if (b == 0.0) {
    if (c == 0.0) return {};
    return {-d / c};
  }
  const double discriminant = c * c - 4.0 * b * d;
  if (discriminant < 0.0) return {};
  if (discriminant == 0.0) return {-c / (2.0 * b)};
  // The form that never subtracts nearly equal numbers.
  const double q = -0.5 * (c + std::copysign(std::sqrt(discriminant), c));
  return {q / b, d / q};
}

}  // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
  const std::vector<double> roots = SolutionsPrecise(a, b, c, d);
  return std::vector<float>(roots.begin(), roots.end());
}

std::vector<double> CubicFunction::SolutionsPrecise(double a, double b, double c, double d) {
  if (a == 0.0) {
    CustomDebug::LogWarning("CubicFunction.Solutions: a is 0, solving the lower-degree equation");
    return LowerDegree(b, c, d);
  }
  const double B = b / a;
  const double C = c / a;
  const double D = d / a;
  const double Q = (B * B - 3.0 * C) / 9.0;
  const double R = (2.0 * B * B * B - 9.0 * B * C + 27.0 * D) / 54.0;
  const double Q3 = Q * Q * Q;
  const double shift = B / 3.0;

  if (Q3 > R * R) {
    // Rounding can push the ratio a hair past 1, where acos has no value.
    const double theta = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0));
    const double m = -2.0 * std::sqrt(Q);
    const double third = 2.0 * std::numbers::pi / 3.0;
    return {m * std::cos(theta / 3.0) - shift, m * std::cos(theta / 3.0 + third) - shift,
            m * std::cos(theta / 3.0 - third) - shift};
  }

  const double S = (R >= 0.0 ? 1.0 : -1.0) * std::cbrt(std::abs(R) + std::sqrt(R * R - Q3));
  const double T = S == 0.0 ? 0.0 : -Q / S;
  std::vector<double> roots = {T - S - shift};
  // The double root, whichever sign R has: T = -S exactly when the discriminant is zero.
  if (S != 0.0 && std::abs(T + S) <= kDoubleRootTolerance * std::abs(S)) roots.push_back(S - shift);
  return roots;
}

}  // namespace tapfit
