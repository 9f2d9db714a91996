#pragma once
// Low-memory warnings from native platform code. The Android plug-in reports none, so on the device the
// registered callbacks are kept but never called.

#include "engine/event/Delegate.h"
#include "engine/event/Event.h"

namespace tapfit {

class ZnMemoryWarningManager {
 public:
  using Action = engine::Delegate<void()>;

  static void RegisterMemoryWarning(Action callback);
  // Removes the most recent registration equal to `callback`.
  static void UnregisterMemoryWarning(const Action& callback);

  // The entry native platform code calls on a low-memory warning: runs the registered callbacks in
  // order of registration.
  static void MemoryWarningCallback();

 private:
  static void MarkInitialized();

  static inline engine::Event<> OnMemoryWarning;
  static inline bool initialized = false;  // set by the first registration or removal; nothing reads it
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
