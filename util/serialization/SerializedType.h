#pragma once
// Which field of a SerializedValue holds its value. Only Boolean to Vector3 have a field; the other kinds
// are named for editor data and store nothing.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class SerializedType : std::int32_t {
  Boolean = 1,
  Integer = 2,
  Float = 3,
  String = 4,
  ObjectReference = 5,
  Vector2 = 6,
  Vector3 = 7,
  Vector4 = 8,
  Rect = 9,
  AnimationCurve = 10,
  Bounds = 11,
  Gradient = 12,
  Quaternion = 13,
  Generic = 14,
};
REFLECT_ENUM(SerializedType, Boolean, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4,
             Rect, AnimationCurve, Bounds, Gradient, Quaternion, Generic)

}  // namespace tapfit
