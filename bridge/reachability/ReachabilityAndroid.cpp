/*
 * Connects the plug-in's integer statuses to the shared setter of the base class. Pushed changes
 * arrive in NetworkReachabilityChanged and go on through Report, while GetNetworkStatus asks the
 * plug-in and returns the answer without reporting it. Both paths convert through FromPlugin, so
 * an unknown value such as 3 is logged and becomes NotReachable.
 */
#include "bridge/reachability/ReachabilityAndroid.h"

#include <string>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/core/ZnAndroidJavaSingletone.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

using Java = ZnAndroidJavaSingletone<ReachabilityAndroid>;

NetworkStatus FromPlugin(std::int32_t value, const char* where) {
  if (auto status = NetworkStatusFromValue(value)) return *status;
  CustomDebug::LogWarning(std::string("ReachabilityAndroid: ") + where + " gave the unknown status " +
                          std::to_string(value) + "; taken as NotReachable");
  return NetworkStatus::NotReachable;
}

}  // namespace

ReachabilityAndroid::ReachabilityAndroid(StatusSetter setter) : Reachability(std::move(setter)) {
  // Must precede the first Java call, which fixes the class name. The base constructor has already
  // stored the setter, so a report during initialisation finds it.
  Java::RegisterClassName(std::string(ClassName));
  Java::CallStatic(MethodInit, {ZnAndroidJavaCallback::ProxyCallback(&NetworkReachabilityChanged, -1)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() {
  return FromPlugin(Java::CallStatic<std::int32_t>(MethodGetNetworkStatus, {}), "the status query");
}

void ReachabilityAndroid::NetworkReachabilityChanged(std::int32_t networkStatus) {
  Report(FromPlugin(networkStatus, "a change report"));
}

}  // namespace tapfit
