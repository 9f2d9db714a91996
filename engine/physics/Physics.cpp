/*
 * Forwards each call to whichever PhysicsWorld is current at that moment and keeps no state here,
 * so nothing needs updating when the world changes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::Gravity() {
  return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
  PhysicsWorld::Current().SetGravity(gravity);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
  // This overload runs the same full query and only discards the hit details.
  RaycastHit ignored;
  return Raycast(origin, direction, maxDistance, ignored);
}

void Physics::SyncTransforms() {
  PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine
