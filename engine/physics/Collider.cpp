/*
 * Keeps the physics world informed: enabling registers the collider, disabling or destroying
 * unregisters it, and shape edits mark the world dirty.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  // Freed without its disable call: the world must not keep a record of it.
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Unregister(this);
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same value again must not dirty the world.
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  return GetComponentInParent<Rigidbody>(true);
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Register(this);
}

void Collider::OnDisable() {
  // Unlike OnEnable, this accepts that the world may already be gone.
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Unregister(this);
}

void Collider::ShapeChanged() {
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->MarkDirty();
}

}  // namespace engine
