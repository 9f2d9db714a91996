/*
 * Computes a shape's volume and compares two shapes within a fixed absolute tolerance.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

bool Near(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance &&
         std::fabs(a.z - b.z) <= kTolerance;
}

}  // namespace

float ColliderShape::Volume() const {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (kind) {
    case Kind::Box:
      return 8.0f * extents.x * extents.y * extents.z;
    case Kind::Sphere:
      return 4.0f / 3.0f * pi * extents.x * extents.x * extents.x;
    case Kind::Capsule:
      // A cylinder plus two half-sphere caps: radius 1 and straight part 2 give pi * (2 + 4/3),
      // about 10.47.
      return pi * extents.x * extents.x * (extents.y + 4.0f / 3.0f * extents.x);
  }
  return 0;
}

bool ColliderShape::SameAs(const ColliderShape& other) const {
  // The absolute dot product matters because a quaternion and its negation are the same rotation.
  return kind == other.kind && axis == other.axis && Near(extents, other.extents) &&
         Near(position, other.position) &&
         std::fabs(Quaternion::Dot(rotation, other.rotation)) >= 1.0f - kTolerance;
}

}  // namespace engine
