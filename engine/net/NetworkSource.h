#pragma once
// Where the engine's network reachability comes from. The default reads the machine's interfaces;
// tests install a source of their own (Network::SetSource).

#include <filesystem>

#include "engine/net/NetworkReachability.h"

namespace engine {

class NetworkSource {
 public:
  virtual ~NetworkSource() = default;
  // Asked whenever someone wants the reachability; it should be cheap enough for a poll a second.
  virtual NetworkReachability Read() = 0;
};

// The machine's view: an interface that is up (not the loopback) and has a route is a link. A link over
// a mobile data interface (wwan*, wwp*, ppp*, rmnet*) counts as carrier data, any other as local area,
// and local area wins when both are there. Reads proc/net/route, proc/net/ipv6_route and
// sys/class/net/<name>/{operstate,flags} under `root`, which tests point at a fixture folder.
class InterfaceNetworkSource final : public NetworkSource {
 public:
  explicit InterfaceNetworkSource(std::filesystem::path root = "/") : root_(std::move(root)) {}
  NetworkReachability Read() override;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
