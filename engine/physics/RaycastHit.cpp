/*
 * Picks the transform a ray hit stands for, preferring the rigid body and giving nullptr once both
 * are gone.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::GetTransform() const {
  if (Rigidbody* body = rigidbody_.Get()) return body->GetTransform();
  Collider* collider = collider_.Get();
  return collider ? collider->GetTransform() : nullptr;
}

}  // namespace engine
