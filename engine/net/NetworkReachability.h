#pragma once
// Whether the machine can reach a network, and over which kind of link, as the engine reports it.

#include "engine/reflect/Reflect.h"

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ViaCarrierData,  // a mobile data link
  ViaLocalArea,    // a local network: wired or wireless
};
REFLECT_ENUM(NetworkReachability, NotReachable, ViaCarrierData, ViaLocalArea)

}  // namespace engine
