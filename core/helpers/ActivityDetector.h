#pragma once
// Reports its own activation: true when enabled, false when disabled. Subscribers are dropped when it
// is destroyed, so nothing outlives the object through it.

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ActivityDetector : public engine::Behaviour {
 public:
  engine::Event<bool> ActiveStateChagedEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  REFLECT_DERIVED(ActivityDetector, engine::Behaviour)
};

}  // namespace tapfit
