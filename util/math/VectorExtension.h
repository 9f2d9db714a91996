#pragma once
// Small value operations on 2- and 3-vectors: conversions, mixed 2D/3D sums, one component replaced or
// negated, approximate comparison and clamping. Each returns a new value.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace tapfit {

class VectorExtension {
 public:
  VectorExtension() = delete;

  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  static Vector2 ToVector2(Vector3 vec3) { return {vec3.x, vec3.y}; }
  static Vector3 ToVector3(Vector2 vec2) { return {vec2.x, vec2.y, 0.0f}; }

  // On a 3-vector with a 2-vector: X and Y change, Z stays.
  static Vector3 Add(Vector3 thisVector, Vector2 vec2) {
    return {thisVector.x + vec2.x, thisVector.y + vec2.y, thisVector.z};
  }
  static Vector3 Sub(Vector3 thisVector, Vector2 vec2) {
    return {thisVector.x - vec2.x, thisVector.y - vec2.y, thisVector.z};
  }
  // On a 2-vector with a 3-vector: its Z is ignored.
  static Vector2 Add(Vector2 thisVector, Vector3 vec3) {
    return {thisVector.x + vec3.x, thisVector.y + vec3.y};
  }
  static Vector2 Sub(Vector2 thisVector, Vector3 vec3) {
    return {thisVector.x - vec3.x, thisVector.y - vec3.y};
  }

  static Vector3 Translate(Vector3 vector, float deltaX, float deltaY, float deltaZ) {
    return {vector.x + deltaX, vector.y + deltaY, vector.z + deltaZ};
  }
  static Vector3 Translate(Vector3 vector, Vector3 offset) { return vector + offset; }
  static Vector3 Translate(Vector3 vector, Vector2 offset) { return Add(vector, offset); }
  static Vector2 Translate(Vector2 vector, float deltaX, float deltaY) {
    return {vector.x + deltaX, vector.y + deltaY};
  }
  static Vector2 Translate(Vector2 vector, Vector2 offset) { return vector + offset; }
  // A 2-vector lifted into 3D: Z is `deltaZ` itself.
  static Vector3 Translate(Vector2 vector, float deltaX, float deltaY, float deltaZ) {
    return {vector.x + deltaX, vector.y + deltaY, deltaZ};
  }

  static Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
  static Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
  static Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
  static Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
  static Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }

  static Vector3 FlipX(Vector3 v) { return {-v.x, v.y, v.z}; }
  static Vector3 FlipY(Vector3 v) { return {v.x, -v.y, v.z}; }
  static Vector3 FlipZ(Vector3 v) { return {v.x, v.y, -v.z}; }
  static Vector2 FlipX(Vector2 v) { return {-v.x, v.y}; }
  static Vector2 FlipY(Vector2 v) { return {v.x, -v.y}; }

  // Every component differs by strictly less than `epsilon`.
  static bool CompareTo(Vector3 a, Vector3 b, float epsilon) {
    return Near(a.x, b.x, epsilon) && Near(a.y, b.y, epsilon) && Near(a.z, b.z, epsilon);
  }
  static bool CompareTo(Vector2 a, Vector2 b, float epsilon) {
    return Near(a.x, b.x, epsilon) && Near(a.y, b.y, epsilon);
  }

  // Every component clamped to [a, b].
  static Vector3 Clamp(Vector3 v, float a, float b) {
    return {engine::Mathf::Clamp(v.x, a, b), engine::Mathf::Clamp(v.y, a, b),
            engine::Mathf::Clamp(v.z, a, b)};
  }
  static Vector2 Clamp(Vector2 v, float a, float b) {
    return {engine::Mathf::Clamp(v.x, a, b), engine::Mathf::Clamp(v.y, a, b)};
  }

 private:
  static bool Near(float x, float y, float epsilon) { return engine::Mathf::Abs(x - y) < epsilon; }
};

}  // namespace tapfit
