#pragma once
// Static state of a bridge service that belongs to one run of the engine (subscribers bound to its
// objects, registrations with the plug-in) is reset when that engine shuts down, so the next engine
// (tests run many in one process) starts clean instead of calling into destroyed objects.

#include "engine/Engine.h"

namespace tapfit::detail {

// Hooks `reset` into the shutdown of the engine, once however often it is called before that.
inline void ResetWhenEngineStops(bool& hooked, void (*reset)()) {
  if (hooked) return;
  hooked = true;
  engine::Engine::AddShutdownHook([&hooked, reset] {
    hooked = false;
    reset();
  });
}

}  // namespace tapfit::detail
