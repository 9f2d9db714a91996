#pragma once
// Sits beside a finish animation's animator on an object inside a level. An animation event reaches only
// the components of the animator's own object, so this passes the clip event "FinishAnimationCompleted"
// on to the Level above it. An animator on the level's root needs none: the Level takes the event itself.

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class FinishAnimationReceiver final : public engine::Behaviour {
 public:
  FinishAnimationReceiver() = default;

  void FinishAnimationCompleted();

 private:
  REFLECT_DERIVED(FinishAnimationReceiver, engine::Behaviour, METHOD(FinishAnimationCompleted))
};

}  // namespace tapfit
