#pragma once
// Whether the device can reach the network and over which kind of link, with an event when that
// changes. Made on first use with the platform's source: the plug-in's on Android, the engine's
// reachability polled once a second elsewhere. Main thread only; lives for the engine's run.
//
//   ReachabilityHandler::Instance().NetworkReachabilityStatusChanged += handler;
//   if (ReachabilityHandler::Instance().NetworkStatus() == NetworkStatus::NotReachable) ...

#include <memory>

#include "bridge/reachability/NetworkStatus.h"
#include "bridge/reachability/Reachability.h"
#include "core/singletons/Singleton.h"
#include "engine/event/Event.h"

namespace tapfit {

class ReachabilityHandler final : public Singleton<ReachabilityHandler> {
 public:
  // Use Instance(). Reads the first status at once, without an event.
  ReachabilityHandler();

  // The last known status.
  tapfit::NetworkStatus NetworkStatus() const { return networkStatus; }

  // Raised with the new status each time it changes; subscribing is atomic.
  engine::Event<tapfit::NetworkStatus> NetworkReachabilityStatusChanged;

 private:
  void SetNetworkStatus(tapfit::NetworkStatus status);

  tapfit::NetworkStatus networkStatus = tapfit::NetworkStatus::NotReachable;
  // Owned so that it goes with the handler; the handler never asks it again after the first read, and
  // the source reaches the handler only through the static status setter.
  std::unique_ptr<Reachability> source_;
};

}  // namespace tapfit
