#pragma once
// A set of world axes: which ones a target leaves out of its hit test, and which way a throw goes.

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
REFLECT_FLAGS(Axis, None, X, Y, Z)

constexpr Axis operator|(Axis a, Axis b) {
  return static_cast<Axis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Axis operator&(Axis a, Axis b) {
  return static_cast<Axis>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Axis operator~(Axis a) {
  return static_cast<Axis>(~static_cast<int>(a) & 7);
}
constexpr Axis& operator|=(Axis& a, Axis b) {
  return a = a | b;
}
constexpr Axis& operator&=(Axis& a, Axis b) {
  return a = a & b;
}

// True when every axis of `axis` is in `set` (and `axis` is not None).
constexpr bool HasAxis(Axis set, Axis axis) {
  return axis != Axis::None && (set & axis) == axis;
}

}  // namespace tapfit
