/*
 * Forwards contact callbacks by casting the target to the matching listener interface and passing
 * this reporter along, so a listener that serves several reporters can tell them apart.
 */
#include "game/collision/CollisionReporter.h"

#include "game/collision/IOnCollisionEnter.h"
#include "game/collision/IOnCollisionExit.h"
#include "game/collision/IOnTriggerEnter.h"
#include "game/collision/IOnTriggerExit.h"

namespace tapfit {

void CollisionReporter::OnCollisionEnter(const engine::Collision& collision) {
  // The target is looked up and cast on each notice, so SetTarget takes effect from the next one.
  if (auto* listener = TargetAs<IOnCollisionEnter>()) listener->ProcessCollisionEnter(this, collision);
}

void CollisionReporter::OnCollisionExit(const engine::Collision& collision) {
  if (auto* listener = TargetAs<IOnCollisionExit>()) listener->ProcessCollisionExit(this, collision);
}

void CollisionReporter::OnTriggerEnter(engine::Collider* other) {
  if (auto* listener = TargetAs<IOnTriggerEnter>()) listener->ProcessTriggerEnter(this, other);
}

void CollisionReporter::OnTriggerExit(engine::Collider* other) {
  if (auto* listener = TargetAs<IOnTriggerExit>()) listener->ProcessTriggerExit(this, other);
}

}  // namespace tapfit
