/*
 * Keeps the low-memory callbacks in one static event. Registering and removing both go through
 * MarkInitialized first, which arranges for the event to be emptied when the engine stops, so no
 * callback is carried into the next run.
 */
#include "bridge/activity/ZnMemoryWarningManager.h"

#include <utility>

#include "bridge/core/detail/EngineRunReset.h"

namespace tapfit {

void ZnMemoryWarningManager::RegisterMemoryWarning(Action callback) {
  MarkInitialized();
  OnMemoryWarning.Add(std::move(callback));
}

void ZnMemoryWarningManager::UnregisterMemoryWarning(const Action& callback) {
  MarkInitialized();
  OnMemoryWarning.Remove(callback);
}

void ZnMemoryWarningManager::MemoryWarningCallback() {
  OnMemoryWarning.Raise();
}

void ZnMemoryWarningManager::MarkInitialized() {
  initialized = true;
  // The callbacks are bound to objects of this engine run.
  detail::ResetWhenEngineStops(staticsResetHooked, [] {
    OnMemoryWarning.Clear();
    initialized = false;
  });
}

}  // namespace tapfit
