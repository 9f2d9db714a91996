#pragma once
// The device's network status from the Java plug-in, which also reports each change.

#include <cstdint>
#include <string_view>

#include "bridge/reachability/Reachability.h"

namespace tapfit {

class ReachabilityAndroid final : public Reachability {
 public:
  static constexpr std::string_view ClassName = "ZnNetworkReachability";
  static constexpr std::string_view MethodInit = "ZnNetworkReachabilityInit";
  static constexpr std::string_view MethodGetNetworkStatus = "ZnNetworkReachabilityNetworkStatus";

  // Hands the plug-in a proxy for its change reports; a report may arrive during this call.
  explicit ReachabilityAndroid(StatusSetter setter);

  // A value the plug-in sends that names no status reads as NotReachable (logged).
  NetworkStatus GetNetworkStatus() override;

 private:
  static void NetworkReachabilityChanged(std::int32_t networkStatus);
};

}  // namespace tapfit
