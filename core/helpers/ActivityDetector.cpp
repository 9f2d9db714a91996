/*
 * Passes the engine's enable, disable and destroy callbacks on to the one event that listeners
 * subscribe to.
 */
#include "core/helpers/ActivityDetector.h"

namespace tapfit {

void ActivityDetector::OnEnable() {
  ActiveStateChagedEvent.Raise(true);
}

void ActivityDetector::OnDisable() {
  ActiveStateChagedEvent.Raise(false);
}

void ActivityDetector::OnDestroy() {
  ActiveStateChagedEvent.Clear();
}

}  // namespace tapfit
