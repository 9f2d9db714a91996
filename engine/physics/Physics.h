#pragma once
// Game code's view of the running engine's physics world.

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  Physics() = delete;

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  // The nearest collider along the ray within maxDistance; false (hit untouched) when none.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance);
  // Pushes moved transforms and changed colliders to the world before the next step.
  static void SyncTransforms();
};

}  // namespace engine
