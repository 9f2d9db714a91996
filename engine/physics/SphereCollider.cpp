/*
 * Holds a sphere's centre and radius, reports each edit through ShapeChanged, and works out the
 * scaled shape on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

ColliderShape SphereCollider::LocalShape(const Vector3& scale) const {
  // Absolute values keep a mirrored axis from shrinking the sphere: radius 0.5 under scale (-2, 1,
  // 1) becomes 1.
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.extents = Vector3(std::fabs(radius) * largest, 0, 0);
  shape.position = Vector3::Scale(center, scale);
  return shape;
}

}  // namespace engine
