/*
 * Builds, combines, inverts and takes apart 4x4 transforms held in a column-major array, where a
 * step of 1 moves down a column and a step of 4 moves along a row. TRS is the base for Translate,
 * Rotate and Scale, while LookAt takes its axes from Quaternion::LookRotation. Determinant and
 * Inverse share one adjugate computed in double. Rotation and LossyScale undo TRS and must agree
 * on where a mirror goes: its sign is reported on x.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

void CheckIndex(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 row and column indices must be 0 to 3");
}

// The 16 cofactors of the transposed matrix (the adjugate), in double precision.
void Adjugate(const float* m, double* inv) {
  // Widened to double first, because the products of three elements below largely cancel and would
  // lose digits in float.
  double a[16];
  for (int i = 0; i < 16; ++i)
    a[i] = m[i];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

double Determinant(const float* m, const double* adj) {
  // Row 0 of the adjugate times column 0 of the matrix, which is the cofactor expansion along that
  // column. Both arrays are column-major, hence the step of 4 through adj.
  return m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
}

Vector3 Column3(const Matrix4x4& m, int c) {
  return {m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]};
}

}  // namespace

Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
  SetColumn(0, c0);
  SetColumn(1, c1);
  SetColumn(2, c2);
  SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // The formulas below hold for unit quaternions only; without this a longer one would add scale
  // of its own.
  Quaternion q = Quaternion::Normalize(rotation);
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  // Each column is the image of one axis under the rotation, times that axis's scale. A 90 degree
  // turn about Z has zz = wz = 0.5, so column 0 becomes (0, 1, 0): +X goes to +Y.
  r.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
  r.m[1] = 2.0f * (xy + wz) * scale.x;
  r.m[2] = 2.0f * (xz - wy) * scale.x;
  r.m[4] = 2.0f * (xy - wz) * scale.y;
  r.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
  r.m[6] = 2.0f * (yz + wx) * scale.y;
  r.m[8] = 2.0f * (xz + wy) * scale.z;
  r.m[9] = 2.0f * (yz - wx) * scale.z;
  r.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
  r.m[12] = translation.x;
  r.m[13] = translation.y;
  r.m[14] = translation.z;
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
  return TRS(translation, Quaternion::Identity(), Vector3::One());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
  return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  return TRS(Vector3::Zero(), Quaternion::Identity(), scale);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Cotangent of half the field of view: 90 degrees gives 1, and narrower angles give more, which
  // enlarges the image.
  float f = 1.0f / Mathf::Tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // With zNear = 1 and zFar = 3 these two terms are -2 and -3. View z = -1 then gives -1 with w =
  // 1, and z = -3 gives 3 with w = 3, so depth runs from -1 to 1 after the divide. The planes must
  // differ.
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Puts -z into w, so the later divide shrinks distant points. Element (3, 3) has to stay 0,
  // which is why r starts as zero and not as identity.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = Identity();
  // Scale and offset together map each range to -1..1: left = 0 and right = 10 give 0.2 and -1, so
  // x = 10 lands on 1. Opposite bounds must not be equal.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
  Quaternion look = Quaternion::LookRotation(target - eye, up);
  Vector3 right = look * Vector3::Right();
  Vector3 camUp = look * Vector3::Up();
  Vector3 forward = look * Vector3::Forward();
  // Rows of the inverse camera rotation, with forward negated into the -Z view axis.
  Matrix4x4 r = Identity();
  r.SetRow(0, Vector4(right, -Vector3::Dot(right, eye)));
  r.SetRow(1, Vector4(camUp, -Vector3::Dot(camUp, eye)));
  // Eye (0, 0, -5) looking at the origin makes this row (0, 0, -1, -5): the eye maps to z = 0 and
  // the origin to z = -5, in front of the camera.
  r.SetRow(2, Vector4(-forward, Vector3::Dot(forward, eye)));
  return r;
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index);
  const float* c = m + index * 4;
  return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  CheckIndex(index);
  float* c = m + index * 4;
  c[0] = column.x;
  c[1] = column.y;
  c[2] = column.z;
  c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index);
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckIndex(index);
  m[index] = row.x;
  m[4 + index] = row.y;
  m[8 + index] = row.z;
  m[12 + index] = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4(p, 1.0f);
  // w reaches 0 for points in the camera plane of a perspective matrix, where the divide has no
  // finite answer.
  if (r.w == 0.0f) return {r.x, r.y, r.z};
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

float Matrix4x4::Determinant() const {
  double adj[16];
  Adjugate(m, adj);
  // Qualified, since inside the class the plain name would find this member and not the helper.
  return static_cast<float>(engine::Determinant(m, adj));
}

Matrix4x4 Matrix4x4::Inverse() const {
  double adj[16];
  Adjugate(m, adj);
  double det = engine::Determinant(m, adj);
  // The finite test also catches matrices that hold NaN or infinity, so callers can compare with
  // Zero() to detect failure.
  if (det == 0.0 || !std::isfinite(det)) return Zero();
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) {
    double v = adj[i] / det;
    // A tiny but nonzero determinant can still overflow the quotient; one such element discards
    // the whole result.
    if (!std::isfinite(v)) return Zero();
    r.m[i] = static_cast<float>(v);
  }
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col)
      r(row, col) = (*this)(col, row);
  }
  return r;
}

bool Matrix4x4::IsIdentity() const {
  return *this == Identity();
}

Quaternion Matrix4x4::Rotation() const {
  Vector3 x = Column3(*this, 0), y = Column3(*this, 1), z = Column3(*this, 2);
  // Normalising serves only to test whether a column has a usable direction; the columns
  // themselves keep their scale, which the quaternion functions below remove.
  bool hasX = x.Normalized() != Vector3::Zero();
  bool hasY = y.Normalized() != Vector3::Zero();
  bool hasZ = z.Normalized() != Vector3::Zero();
  // A zero scale flattens one axis; the other two still fix the rotation.
  if (!hasZ && hasX && hasY) z = Vector3::Cross(x, y);
  if (!hasY && hasX && hasZ) y = Vector3::Cross(z, x);
  // With a single axis left, the turn around it is unknown, so the direct rotation onto that axis
  // is used. If only z survives, the LookRotation call at the end does the same, because its zero
  // y gives no up direction.
  if (!hasY && !hasZ) return hasX ? Quaternion::FromToRotation(Vector3::Right(), x) : Quaternion::Identity();
  if (!hasZ && !hasX) return Quaternion::FromToRotation(Vector3::Up(), y);
  return Quaternion::LookRotation(z, y);
}

Vector3 Matrix4x4::LossyScale() const {
  Vector3 x = Column3(*this, 0), y = Column3(*this, 1), z = Column3(*this, 2);
  // The determinant's sign shows that there is a mirror but not on which axis, so x takes it. A
  // scale of (1, -1, 1) reads back as (-1, 1, 1), with Rotation adding a half turn about Z;
  // together they rebuild the same matrix. A flattened axis gives 0 and counts as not mirrored.
  float mirror = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
  return {x.Magnitude() * mirror, y.Magnitude(), z.Magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      // Written to a separate result, so assigning the product back to one of its operands works.
      r(row, col) =
          a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    // No tolerance, so IsIdentity can fail after rounding, and a matrix containing NaN does not
    // even equal itself.
    if (a.m[i] != b.m[i]) return false;
  }
  return true;
}

}  // namespace engine
