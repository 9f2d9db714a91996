/*
 * The longer Vector3 operations; SignedAngle builds on Angle, and ProjectOnPlane on Project.
 */
#include "engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float sqr = delta.SqrMagnitude();
  // Catches arrival and coincident points, so the division below never sees a zero length.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + delta / Mathf::Sqrt(sqr) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The cross product is perpendicular to the turn, so its dot with axis gives the sign: Forward
  // to Right about Up is +90.
  float side = Dot(axis, Cross(from, to));
  return Angle(from, to) * (side >= 0.0f ? 1.0f : -1.0f);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = v.SqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqr = onNormal.SqrMagnitude();
  if (sqr < Mathf::MinNormal) return Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  // A zero planeNormal projects to zero, so v comes back unchanged.
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  // Expects a unit normal: (1, -1, 0) off Up has dot -1 and becomes (1, 1, 0).
  return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
