/*
 * Hands each new collision straight to the event's subscribers and clears them on destruction.
 */
#include "game/collision/CollisionDetector.h"

namespace tapfit {

void CollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
  OnCollisionEvent.Raise(collision);
}

void CollisionDetector::OnDestroy() {
  OnCollisionEvent.Clear();
}

}  // namespace tapfit
