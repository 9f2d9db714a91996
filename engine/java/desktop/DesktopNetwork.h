#pragma once
// The desktop plug-in's network state. Its status query answers the status of the last simulated change
// (DesktopPlugin::ReportNetworkStatus), and before any, the machine's own as the running engine sees it
// (0 not reachable, 1 mobile data, 2 local network; 0 when no engine runs).

#include <cstdint>
#include <optional>
#include <span>

#include "engine/java/JavaValue.h"

namespace engine {

class DesktopNetwork {
 public:
  DesktopNetwork() = delete;

  // The status the query answers now.
  static std::int32_t Status();
  // A simulated change: the query answers `status` from now on, until Forget.
  static void Simulate(std::int32_t status);
  // Back to the machine's status.
  static void Forget();

  // "ZnNetworkReachabilityNetworkStatus".
  static JavaValue StatusAnswer(std::span<const JavaValue> args);
};

}  // namespace engine
