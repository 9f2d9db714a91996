#pragma once
// Raises OnCollisionEvent each time a collision of its scene object's rigid body begins. The key object
// adds one to its thrown copy at run time.

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CollisionDetector : public engine::Behaviour {
 public:
  engine::Event<const engine::Collision&> OnCollisionEvent;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
  // Subscribers go with the detector, so nothing is reached through it afterwards.
  void OnDestroy() override;

 private:
  REFLECT_DERIVED(CollisionDetector, engine::Behaviour)
};

}  // namespace tapfit
