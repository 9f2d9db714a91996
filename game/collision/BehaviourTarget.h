#pragma once
// A component that works on behalf of another one: holds a reference to that target component.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class BehaviourTarget : public engine::Behaviour {
 public:
  // Editor data, or set through SetTarget.
  engine::Ref<engine::Component> target;

  engine::Component* Target() const { return target.Get(); }
  void SetTarget(engine::Component* value) { target = engine::Ref<engine::Component>(value); }

 private:
  REFLECT_DERIVED(BehaviourTarget, engine::Behaviour, FIELD(target))
};

}  // namespace tapfit
