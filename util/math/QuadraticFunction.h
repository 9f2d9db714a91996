#pragma once
// Roots of the quartic a x^4 + b x^3 + c x^2 + d x + e = 0 by Ferrari's method.

#include <array>

namespace tapfit {

class QuadraticFunction {
 public:
  QuadraticFunction() = delete;

  // Four roots; a complex one comes out as NaN. The equation is divided by `a` first (a = 1 is the
  // monic case); with a = 0 it is the cubic b x^3 + c x^2 + d x + e, whose real roots come first and
  // NaN fills the rest. Repeated roots appear as many times as they count.
  static std::array<float, 4> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace tapfit
