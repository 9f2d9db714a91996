#include "bridge/reachability/Reachability.h"

#include "bridge/core/detail/EngineRunReset.h"

namespace tapfit {

Reachability::Reachability(StatusSetter setter) {
  // The setter is bound to a handler of this engine run; the next run must not call it.
  detail::ResetWhenEngineStops(staticsResetHooked, [] { networkStatusSetter = StatusSetter(); });
  networkStatusSetter = std::move(setter);
}

void Reachability::Report(NetworkStatus status) {
  if (networkStatusSetter) networkStatusSetter(status);
}

}  // namespace tapfit
