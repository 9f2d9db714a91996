#pragma once
// Passes the contact notices of its scene object to its target, through whichever of the four contact
// interfaces the target implements; a target without the interface, or no target, gets nothing.

#include "engine/reflect/Reflect.h"
#include "game/collision/BehaviourTarget.h"

namespace tapfit {

class CollisionReporter : public BehaviourTarget {
 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  template <class Interface>
  Interface* TargetAs() const {
    return dynamic_cast<Interface*>(Target());
  }

  REFLECT_DERIVED(CollisionReporter, BehaviourTarget)
};

}  // namespace tapfit
