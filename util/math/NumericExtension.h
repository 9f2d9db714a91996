#pragma once
// Clamping, cutting decimals and parity for any numeric (or merely comparable) type.

#include <cmath>
#include <concepts>
#include <type_traits>

namespace tapfit {

class NumericExtension {
 public:
  NumericExtension() = delete;

  // Only `<` is asked of T, so any ordered type works, not just numbers.
  template <class T>
  static T Clamp(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    if (value < min) return min;
    if (max < value) return max;
    return value;
  }

  // Keeps `tail` decimals, dropping the rest toward zero: Cut(3.14159, 2) is 3.14, Cut(-2.5, 0) is -2.
  template <std::floating_point T>
  static T Cut(T value, int tail) {
    const T m = std::pow(T(10), static_cast<T>(tail));
    return std::trunc(value * m) / m;
  }

  // By the lowest bit, so negative odd numbers are odd too.
  template <std::integral T>
  static bool IsEven(T value) {
    return (value & 1) == 0;
  }
  template <std::integral T>
  static bool IsOdd(T value) {
    return (value & 1) != 0;
  }
};

}  // namespace tapfit
