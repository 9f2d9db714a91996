#pragma once
// The simple manager that stands for the device's haptics. The game asks for no vibration yet, so a
// request is accepted and has no effect; the haptics package is never called.

#include "core/managers/SimpleManager.h"
#include "engine/reflect/Reflect.h"
#include "game/taptic/TapticType.h"

namespace tapfit {

class TapticManager final : public SimpleManager {
 public:
  TapticManager() = default;

  void Play(TapticType type);

 private:
  REFLECT_DERIVED(TapticManager, SimpleManager)
};

}  // namespace tapfit
