#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/net/NetworkSource.h"

namespace engine {
namespace {

constexpr unsigned kRouteUp = 0x1;   // RTF_UP
constexpr unsigned kLoopback = 0x8;  // IFF_LOOPBACK
constexpr std::string_view kLoopbackName = "lo";

std::string ReadLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The interfaces named in the IPv4 table with a route that is up. The first line is the header.
void AddIpv4Routes(const std::filesystem::path& table, std::set<std::string>& names) {
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, flags;
    if (!(fields >> name >> destination >> gateway >> flags)) continue;
    unsigned value = 0;
    try {
      value = static_cast<unsigned>(std::stoul(flags, nullptr, 16));
    } catch (const std::exception&) {
      continue;
    }
    if (value & kRouteUp) names.insert(name);
  }
}

// The interfaces named in the IPv6 table, leaving out the link-local (fe80::/10) and multicast (ff00::/8)
// routes that every interface has as soon as it is up, network or not. The name is the last field.
void AddIpv6Routes(const std::filesystem::path& table, std::set<std::string>& names) {
  std::ifstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string destination, field, name;
    if (!(fields >> destination)) continue;
    while (fields >> field)
      name = field;
    if (name.empty() || destination.size() < 4) continue;
    const std::string_view prefix(destination.data(), 4);
    if (prefix.substr(0, 2) == "ff" || (prefix.substr(0, 3) == "fe8" || prefix.substr(0, 3) == "fe9" ||
                                        prefix.substr(0, 3) == "fea" || prefix.substr(0, 3) == "feb"))
      continue;
    names.insert(name);
  }
}

bool IsUp(const std::filesystem::path& interfaceFolder) {
  // "unknown" is what drivers without carrier reporting (tunnels, some virtual links) say while up.
  const std::string state = ReadLine(interfaceFolder / "operstate");
  if (state != "up" && state != "unknown") return false;
  const std::string flags = ReadLine(interfaceFolder / "flags");
  try {
    if (!flags.empty() && (std::stoul(flags, nullptr, 16) & kLoopback)) return false;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool IsMobileData(std::string_view name) {
  for (std::string_view prefix : {"wwan", "wwp", "ppp", "rmnet"}) {
    if (name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

}  // namespace

NetworkReachability InterfaceNetworkSource::Read() {
  std::set<std::string> routed;
  AddIpv4Routes(root_ / "proc/net/route", routed);
  AddIpv6Routes(root_ / "proc/net/ipv6_route", routed);
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const std::string& name : routed) {
    // A name from the tables is only ever a path component here.
    if (name == kLoopbackName || name.find('/') != std::string::npos || name == "..") continue;
    if (!IsUp(root_ / "sys/class/net" / name)) continue;
    if (!IsMobileData(name)) return NetworkReachability::ViaLocalArea;
    best = NetworkReachability::ViaCarrierData;
  }
  return best;
}

}  // namespace engine
