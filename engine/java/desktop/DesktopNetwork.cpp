/*
 * Answers a network status from one optional override behind a mutex: while a simulated status is
 * held it wins, otherwise the engine's reachability is asked at each query and mapped to a number.
 */
#include "engine/java/desktop/DesktopNetwork.h"

#include <mutex>
#include <optional>

#include "engine/Engine.h"
#include "engine/net/Network.h"

namespace engine {
namespace {

// Read from whatever thread the plug-in is called on.
struct SimulatedStatus {
  std::mutex mutex;
  std::optional<std::int32_t> status;
};

SimulatedStatus& Simulated() {
  static SimulatedStatus simulated;
  return simulated;
}

std::int32_t MachineStatus() {
  if (!Engine::CurrentOrNull()) return 0;
  switch (Network::Reachability()) {
    case NetworkReachability::ViaCarrierData:
      return 1;
    case NetworkReachability::ViaLocalArea:
      return 2;
    case NetworkReachability::NotReachable:
      break;
  }
  return 0;
}

}  // namespace

std::int32_t DesktopNetwork::Status() {
  std::optional<std::int32_t> simulated;
  {
    // The lock covers only the copy, so MachineStatus calls into the engine with the mutex free.
    std::lock_guard lock(Simulated().mutex);
    simulated = Simulated().status;
  }
  // Tests for presence, not value: a simulated 0 is answered as 0 and does not fall through to the
  // machine.
  return simulated ? *simulated : MachineStatus();
}

void DesktopNetwork::Simulate(std::int32_t status) {
  std::lock_guard lock(Simulated().mutex);
  Simulated().status = status;
}

void DesktopNetwork::Forget() {
  std::lock_guard lock(Simulated().mutex);
  Simulated().status.reset();
}

JavaValue DesktopNetwork::StatusAnswer(std::span<const JavaValue> /*args*/) {
  return Status();
}

}  // namespace engine
