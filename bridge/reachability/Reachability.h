#pragma once
// A platform source of the network status. Each source reports changes through the one static status
// setter, which the constructor of the latest source sets: the last source made wins.

#include "bridge/reachability/NetworkStatus.h"
#include "engine/event/Delegate.h"

namespace tapfit {

class Reachability {
 public:
  using StatusSetter = engine::Delegate<void(NetworkStatus)>;

  explicit Reachability(StatusSetter setter);
  virtual ~Reachability() = default;
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  virtual NetworkStatus GetNetworkStatus() = 0;

 protected:
  // Where sources report new statuses; empty once the engine run that set it has ended.
  static inline StatusSetter networkStatusSetter;

  static void Report(NetworkStatus status);

 private:
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
