/*
 * Turns the authored capsule into a scaled shape, and tells the world whenever a setter changes
 * it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider: direction " + std::to_string(axis) + " is not 0, 1 or 2; kept " +
                     std::to_string(direction) + ".",
                 this);
    return;
  }
  direction = axis;
  ShapeChanged();
}

ColliderShape CapsuleCollider::LocalShape(const Vector3& scale) const {
  // Authored data may still hold a bad axis; it reads as Y.
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  const float along = std::fabs(scale[axis]);
  // The cross-section stays round under uneven scale by taking the larger of the two other axes.
  const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
  const float r = std::fabs(radius) * across;
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.axis = axis;
  // Radius 0.5 and height 2 at scale 1 leave a straight part of 1. If the caps alone exceed the
  // height, it clamps to 0 and the capsule becomes a sphere.
  shape.extents = Vector3(r, std::max(0.0f, std::fabs(height) * along - 2.0f * r), 0);
  shape.position = Vector3::Scale(center, scale);
  return shape;
}

}  // namespace engine
