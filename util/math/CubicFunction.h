#pragma once
// Real roots of a x^3 + b x^2 + c x + d = 0 in closed form (trigonometric and Cardano formulas).

#include <vector>

namespace tapfit {

class CubicFunction {
 public:
  CubicFunction() = delete;

  // Three roots when all are real and distinct; otherwise the real root, then a double root when the
  // other two coincide (a triple root comes once). With a = 0 the equation is solved as the quadratic
  // (or linear) one it is, with a warning; an equation with no unknown left has no roots.
  static std::vector<float> Solutions(float a, float b, float c, float d);
  // The same in double throughout, for solvers built on this one (the quartic's resolvent).
  static std::vector<double> SolutionsPrecise(double a, double b, double c, double d);
};

}  // namespace tapfit
