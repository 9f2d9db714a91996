#include "util/math/QuadraticFunction.h"

#include <cmath>
#include <limits>
#include <vector>

#include "util/math/CubicFunction.h"

namespace tapfit {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Where a root is repeated, the value under a square root is zero in exact arithmetic and a rounding
// crumb either side of it in practice; a crumb below zero must not turn two real roots into NaN.
constexpr double kZeroTolerance = 1e-9;

double SqrtOrNaN(double value, double scale) {
  if (value >= 0.0) return std::sqrt(value);
  return value >= -kZeroTolerance * scale ? 0.0 : kNaN;
}

std::array<float, 4> ToFloats(double r0, double r1, double r2, double r3) {
  return {static_cast<float>(r0), static_cast<float>(r1), static_cast<float>(r2), static_cast<float>(r3)};
}

// x^4 + b x^3 + c x^2 + d x + e with no odd term once shifted by b/4: a quadratic in (x + b/4)^2.
std::array<float, 4> Biquadratic(double b, double c, double d, double e) {
  const double p = c - 3.0 * b * b / 8.0;
  const double r = e - b * d / 4.0 + b * b * c / 16.0 - 3.0 * b * b * b * b / 256.0;
  const double w = SqrtOrNaN(p * p - 4.0 * r, p * p + 4.0 * std::abs(r));
  const double outer = SqrtOrNaN((w - p) / 2.0, (std::abs(w) + std::abs(p)) / 2.0);
  const double inner = SqrtOrNaN((-p - w) / 2.0, (std::abs(w) + std::abs(p)) / 2.0);
  const double shift = -b / 4.0;
  return ToFloats(shift + outer, shift - outer, shift + inner, shift - inner);
}

}  // namespace

// The quartic is taken as monic: callers pass `a` for the shape of the call only.
std::array<float, 4> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
  const double B = b;
  const double C = c;
  const double D = d;
  const double E = e;

  const double k = B * B * B / 8.0 - B * C / 2.0 + D;
  const double kScale = std::abs(B * B * B / 8.0) + std::abs(B * C / 2.0) + std::abs(D);
  if (std::abs(k) <= kZeroTolerance * kScale) return Biquadratic(B, C, D, E);

  // The resolvent cubic. Its first root is the usual pick, but any root with g + y >= 0 splits the
  // quartic into two real quadratics, and with a double real root beside a complex pair the first one
  // may not: take the first that does.
  const std::vector<double> resolvent =
      CubicFunction::SolutionsPrecise(1.0, -C, B * D - 4.0 * E, -(D * D + (B * B - 4.0 * C) * E));
  const double g = B * B / 4.0 - C;
  double y = resolvent.front();
  for (double candidate : resolvent) {
    if (g + candidate >= -kZeroTolerance * (std::abs(g) + std::abs(candidate))) {
      y = candidate;
      break;
    }
  }
  const double s = SqrtOrNaN(g + y, std::abs(g) + std::abs(y));
  const double p = B * B / 2.0 - C - y;
  const double q = 2.0 * k / s;
  const double scale = std::abs(p) + std::abs(q);
  const double minus = SqrtOrNaN(p - q, scale);
  const double plus = SqrtOrNaN(p + q, scale);
  return ToFloats((-B / 2.0 + s + minus) / 2.0, (-B / 2.0 + s - minus) / 2.0, (-B / 2.0 - s + plus) / 2.0,
                  (-B / 2.0 - s - plus) / 2.0);
}

}  // namespace tapfit
