/*
 * Builds the box in the object's frame from its authored size and centre; both setters report the
 * change to the world.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
  size = value;
  ShapeChanged();
}

ColliderShape BoxCollider::LocalShape(const Vector3& scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  // Half sizes: size 2 at scale -3 gives 3.
  shape.extents =
      Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
  shape.position = Vector3::Scale(center, scale);
  return shape;
}

}  // namespace engine
