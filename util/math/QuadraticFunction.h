#pragma once
// Roots of the monic quartic x^4 + b x^3 + c x^2 + d x + e = 0 by Ferrari's method.

#include <array>

namespace tapfit {

class QuadraticFunction {
 public:
  QuadraticFunction() = delete;

  // Four roots; a complex one comes out as NaN. `a` is not used: the equation is solved with a leading
  // 1 whatever is passed, so a = 2 gives the roots of the monic quartic and a = 0 does not become a
  // cubic. Repeated roots appear as many times as they count.
  static std::array<float, 4> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace tapfit
