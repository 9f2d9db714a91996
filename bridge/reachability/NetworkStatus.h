#pragma once
// Whether the device can reach the network, and over which kind of link; the plug-in sends these values.

#include <cstdint>
#include <optional>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class NetworkStatus : std::int32_t {
  NotReachable = 0,
  ReachableViaWwan = 1,  // mobile data
  ReachableViaWiFi = 2,  // local network
};
REFLECT_ENUM(NetworkStatus, NotReachable, ReachableViaWwan, ReachableViaWiFi)

// The status a plug-in value names; nullopt for a value that names none.
inline std::optional<NetworkStatus> NetworkStatusFromValue(std::int32_t value) {
  if (value < 0 || value > static_cast<std::int32_t>(NetworkStatus::ReachableViaWiFi)) return std::nullopt;
  return static_cast<NetworkStatus>(value);
}

}  // namespace tapfit
