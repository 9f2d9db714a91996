/*
 * Creates rotations from angles, axes and directions, converts them back and blends between them.
 * The constructions mostly work in double and end in ToFloat, which rescales to unit length.
 * LookRotation goes through FromBasis, or through FromToRotation when its up vector is no help.
 * Slerp and RotateTowards both rest on SlerpUnclamped. Since q and -q are the same rotation, Angle
 * and the blends must allow for either sign.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Double precision for the conversions, so float round trips lose nothing in the middle.
struct QuatD {
  double x, y, z, w;
};

QuatD Multiply(QuatD a, QuatD b) {
  // Hamilton product: the result applies b first, then a.
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(QuatD q) {
  // Needs a nonzero q; callers may pass any length, which FromToRotation relies on.
  double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
          static_cast<float>(q.w / n)};
}

// Rotation matrix (rows) to quaternion, branching on the largest diagonal term for stability.
Quaternion FromBasis(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                     double m21, double m22) {
  double trace = m00 + m11 + m22;
  if (trace > 0.0) {
    // s is four times w, since trace + 1 equals 4w². Identity has trace 3, so s = 4 and w = 1. The
    // other branches do the same for x, y or z, so the divisor stays well away from 0.
    double s = std::sqrt(trace + 1.0) * 2.0;
    return ToFloat({(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s});
  }
  if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    return ToFloat({0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s});
  }
  if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    return ToFloat({(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s});
  }
  double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
  return ToFloat({(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s});
}

// Degrees folded into [0, 360).
float WrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d) + 0.0f;  // + 0 turns -0 into 0
  // A value just below zero, such as -1e-9, becomes nearly 360 in double and rounds to exactly 360
  // as a float, so it is folded to 0.
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  constexpr double kHalfDeg2Rad = 3.14159265358979323846 / 360.0;
  double hx = x * kHalfDeg2Rad, hy = y * kHalfDeg2Rad, hz = z * kHalfDeg2Rad;
  QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
  QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
  QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
  // Turns about Z first, then X, then Y. EulerAngles assumes this order, so the two must change
  // together.
  return ToFloat(Multiply(Multiply(qy, qx), qz));
}

Vector3 Quaternion::EulerAngles() const {
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n == 0.0) return Vector3::Zero();
  double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  // The matrix of Ry * Rx * Rz: m12 = -sin(x), m02 / m22 give y, m10 / m11 give z.
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m01 = 2.0 * (qx * qy - qw * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  double sinX = -m12;
  // Never negative, so x comes out between -90 and 90 before wrapping; -30 is returned as 330.
  double cosX = std::hypot(m02, m22);
  double ax = std::atan2(sinX, cosX);
  double ay, az;
  // Near the poles m02, m22, m10 and m11 all vanish, and their arctangents would be noise.
  if (cosX > 1e-7) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else if (sinX > 0.0) {  // x = +90: only y - z is defined
    // The whole remaining turn goes to y: y = 50 with z = 20 comes back as y = 30 with z = 0, the
    // same orientation.
    ay = std::atan2(m01, m00);
    az = 0.0;
  } else {  // x = -90: only y + z is defined
    ay = std::atan2(-m01, m00);
    az = 0.0;
  }
  constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  double half = angleDegrees * (3.14159265358979323846 / 360.0);
  double s = std::sin(half);
  return ToFloat({n.x * s, n.y * s, n.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Sine of half the angle, taken from w; the Min stops rounding from putting a negative number
  // under the root.
  double s = std::sqrt(1.0 - Mathf::Min(1.0f, q.w * q.w));
  if (s < 1e-6) {
    angleDegrees = 0.0f;
    axis = Vector3::Right();
    return;
  }
  // Covers 0 to 360 rather than the shorter way round: a negative w gives more than 180.
  angleDegrees =
      static_cast<float>(2.0 * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * (180.0 / 3.14159265358979323846));
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 right = Vector3::Cross(upwards.Normalized(), f);
  // The cross product vanishes when upwards is zero or parallel to forward, leaving the roll
  // undefined.
  if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
  right.Normalize();
  // Recomputed at right angles to both, so upwards need not be perpendicular to forward.
  Vector3 up = Vector3::Cross(f, right);
  // Columns right, up, forward are the images of +X, +Y, +Z.
  return FromBasis(right.x, up.x, f.x, right.y, up.y, f.y, right.z, up.z, f.z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  if (d > 1.0 - 1e-7) return Identity();
  if (d < -1.0 + 1e-7) {
    // Opposite directions: half a turn about any axis at right angles to `from`.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    // Crossing with +X gives nothing when `from` itself lies along X, so +Y is used instead.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  double cx = double(a.y) * b.z - double(a.z) * b.y;
  double cy = double(a.z) * b.x - double(a.x) * b.z;
  double cz = double(a.x) * b.y - double(a.y) * b.x;
  // The cross product has length sin and d is cos; adding 1 to d and normalising yields the
  // half-angle quaternion without trigonometry. +X to +Y gives (0, 0, 1, 1), scaled to 90 degrees
  // about Z. Opposite vectors would give all zeros, hence the earlier branch.
  return ToFloat({cx, cy, cz, 1.0 + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // Differences under about 0.16 degrees count as 0, which lets RotateTowards finish exactly on
  // its target.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n < Mathf::MinNormal) return Identity();
  // Dividing the conjugate by the squared length keeps this a true inverse for non-unit
  // quaternions too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = Mathf::Sqrt(Dot(q, q));
  if (m < Mathf::MinNormal) return Identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = Normalize(a);
  b = Normalize(b);
  double cosine = Dot(a, b);
  double sign = 1.0;
  if (cosine < 0.0) {  // the shorter arc goes to -b
    cosine = -cosine;
    sign = -1.0;
  }
  double wa, wb;
  if (cosine > 0.9995) {  // nearly parallel: sin(theta) is too small to divide by
    // Plain linear weights suffice here, because ToFloat restores unit length afterwards.
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(cosine);
    double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  wb *= sign;
  return ToFloat({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Takes the shorter arc, and keeps a blend between 0 and 1 from passing through zero length.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // 90 degrees apart with a limit of 30 gives t = 1/3. A negative limit gives a negative t, which
  // turns away from `to`.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
