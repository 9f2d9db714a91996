#pragma once
// Calls a callback that may not be set.

#include "engine/event/Delegate.h"

namespace tapfit {

class ActionUtils {
 public:
  ActionUtils() = delete;

  static void SafeInvoke(const engine::Delegate<void()>& action) {
    if (action) action();
  }
};

}  // namespace tapfit
