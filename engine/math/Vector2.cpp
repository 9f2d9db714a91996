/*
 * The longer Vector2 operations, mostly working from squared lengths so that a square root is
 * taken only where needed.
 */
#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 delta = target - current;
  float sqr = delta.SqrMagnitude();
  // Returning target here avoids both overshoot and a zero divide; a negative delta fails this
  // test and moves away from target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + delta / Mathf::Sqrt(sqr) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, outside the domain of Acos.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  float cross = from.x * to.y - from.y * to.x;
  // Opposite vectors normally have a zero cross product, which counts as positive: +180.
  return Angle(from, to) * (cross >= 0.0f ? 1.0f : -1.0f);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqr = v.SqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
  float sqr = onNormal.SqrMagnitude();
  if (sqr < Mathf::MinNormal) return Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
