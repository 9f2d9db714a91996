/*
 * Forwards reachability queries to a replaceable source; the static form first finds the running
 * engine's module.
 */
#include "engine/net/Network.h"

#include "engine/Engine.h"

namespace engine {

Network::Network(Engine& /*engine*/) : source_(std::make_unique<InterfaceNetworkSource>()) {}

NetworkReachability Network::Reachability() {
  return Engine::Current().Module<Network>().Read();
}

NetworkReachability Network::Read() {
  return source_->Read();
}

std::unique_ptr<NetworkSource> Network::SetSource(std::unique_ptr<NetworkSource> source) {
  if (!source) source = std::make_unique<InterfaceNetworkSource>();
  // After the swap `source` holds the previous one; source_ stays non-null, so Read needs no
  // check.
  source_.swap(source);
  return source;
}

}  // namespace engine
