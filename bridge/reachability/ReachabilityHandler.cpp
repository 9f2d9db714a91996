/*
 * Picks the status source for the platform, caches its first answer, and raises later reports as
 * events only when they differ from the cached status.
 */
#include "bridge/reachability/ReachabilityHandler.h"

#include "bridge/reachability/ReachabilityAndroid.h"
#include "bridge/reachability/ReachabilityEditor.h"
#include "engine/app/Application.h"

namespace tapfit {
namespace {

std::unique_ptr<Reachability> PlatformSource(Reachability::StatusSetter setter) {
  if (engine::Application::Platform() == engine::RuntimePlatform::Android)
    return std::make_unique<ReachabilityAndroid>(std::move(setter));
  return std::make_unique<ReachabilityEditor>(std::move(setter));
}

}  // namespace

// source_ is declared after the event and networkStatus, so a report arriving while it is built
// finds both ready.
ReachabilityHandler::ReachabilityHandler()
    : source_(PlatformSource(Reachability::StatusSetter(this, &ReachabilityHandler::SetNetworkStatus))) {
  networkStatus = source_->GetNetworkStatus();
}

void ReachabilityHandler::SetNetworkStatus(tapfit::NetworkStatus status) {
  if (status == networkStatus) return;
  networkStatus = status;
  NetworkReachabilityStatusChanged.Raise(status);
}

}  // namespace tapfit
