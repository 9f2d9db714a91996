#pragma once
// The running engine's network reachability, read from its source each time it is asked.
//
//   if (Network::Reachability() == NetworkReachability::NotReachable) ...
//   Engine::Current().Module<Network>().SetSource(std::make_unique<FixedSource>(...));  // a test's network

#include <memory>

#include "engine/base/EngineModule.h"
#include "engine/net/NetworkReachability.h"
#include "engine/net/NetworkSource.h"

namespace engine {

class Network final : public EngineModule {
 public:
  explicit Network(Engine& engine);

  // The running engine's reachability; InvalidOperationError when no engine runs.
  static NetworkReachability Reachability();

  NetworkReachability Read();
  // Replaces the source and returns the previous one; nullptr goes back to the machine's interfaces.
  std::unique_ptr<NetworkSource> SetSource(std::unique_ptr<NetworkSource> source);

 private:
  std::unique_ptr<NetworkSource> source_;
};

}  // namespace engine
