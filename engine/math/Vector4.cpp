/*
 * Holds the longer Vector4 operations, which compare squared lengths first and take a square root
 * only when they must rescale.
 */
#include "engine/math/Vector4.h"

namespace engine {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 delta = target - current;
  float sqr = delta.SqrMagnitude();
  // Equal points return here, before a division by zero. The sign test is needed because squaring
  // would hide a negative step, which moves away from target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + delta / Mathf::Sqrt(sqr) * maxDistanceDelta;
}

Vector4 Vector4::ClampMagnitude(Vector4 v, float maxLength) {
  float sqr = v.SqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
  float sqr = onNormal.SqrMagnitude();
  // Below this the division is not meaningful.
  if (sqr < Mathf::MinNormal) return Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

}  // namespace engine
