#pragma once
// A 4x4 float matrix for transforms and projections, stored column-major (m[col * 4 + row]), so it
// uploads to the GPU as is. Points are column vectors: M * p, and (A * B) * p == A * (B * p).
//
// Clip matrices follow the OpenGL convention (clip depth -1..1). World space is left-handed with +Z
// forward, while view space is the usual right-handed one with the camera looking down -Z, so a view
// matrix is Scale(1, 1, -1) * Inverse(camera's world matrix); LookAt builds exactly that.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};  // column-major

  constexpr Matrix4x4() = default;
  // From four columns.
  Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3);

  // Element at row, col (0..3 each; not range-checked, this is the hot accessor).
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }

  static Matrix4x4 Zero() { return {}; }
  static Matrix4x4 Identity();

  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 translation);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);

  // Right-handed OpenGL clip matrices; fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // View matrix for a camera at `eye` looking at `target` (see the note at the top of the file).
  static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

  // Throw std::out_of_range outside 0..3.
  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);

  // Full transform with the perspective divide (no divide when w is 0).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: ignores the bottom row. The fast path for TRS matrices.
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Direction transform: the upper 3x3 only, no translation.
  Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  float Determinant() const;
  // General inverse; Zero() when the matrix is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  bool IsIdentity() const;

  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation part of a TRS matrix, with scale (zero scales included) taken out.
  Quaternion Rotation() const;
  // Length of each basis column; x is negative when the matrix mirrors (negative 3x3 determinant).
  Vector3 LossyScale() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
inline Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  const float* m = a.m;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
          m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
          m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}
// Exact, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
  return !(a == b);
}

}  // namespace engine
