// The engine's reachability from a machine's interface tables: fixture folders in the layout of /proc and
// /sys, one per case.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/Network.h"
#include "support/TempFolder.h"

namespace {

using engine::NetworkReachability;

// The title line that precedes the routes in the IPv4 table. Fixtures put it in front of their
// rows, so the reader has to cope with a line that describes no route.
constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One tab-separated row for a default route: destination and mask are both zero. flags is
// hexadecimal text whose lowest bit marks the route as up, so "0003" counts and "0002" does not.
std::string Route(const std::string& name, const char* flags = "0003") {
  return name + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

// One row of the IPv6 table, which has no title line and keeps the interface name in its last
// column. The prefix length is fixed at hexadecimal 40, that is 64 bits, so the cases differ by
// destination alone.
std::string Ipv6Route(const std::string& destination, const std::string& name) {
  return destination + " 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 " +
         "00000001 00000000 00000001     " + name + "\n";
}

// What the system reports about one interface: its operational state as a word and its flags as
// hexadecimal text. The default flags suit an ordinary network card, so most cases give just the
// state.
struct Interface {
  const char* state;
  const char* flags = "0x1003";
};

// A whole fixture. The cases below fill it by position, so the order of these members matters:
// IPv4 table, IPv6 table, then interfaces by name.
struct Machine {
  std::string route = kRouteHeader;
  std::string ipv6Route;
  std::map<std::string, Interface> interfaces;
};

// Lays the fixture out on disk and reads it through the real source, with the folder standing in
// for the file system root. The folder object has to live until Read has returned, which holds
// because the return value is computed before locals are destroyed.
NetworkReachability ReadOn(const Machine& machine) {
  testsupport::TempFolder root;
  root.Write("proc/net/route", machine.route);
  root.Write("proc/net/ipv6_route", machine.ipv6Route);
  // Each name becomes a folder of its own. An interface that is routed but not listed here has no
  // folder at all, which is how the case of the vanished interface is made.
  for (const auto& [name, interface] : machine.interfaces) {
    root.Write("sys/class/net/" + name + "/operstate", std::string(interface.state) + "\n");
    root.Write("sys/class/net/" + name + "/flags", std::string(interface.flags) + "\n");
  }
  return engine::InterfaceNetworkSource(root.Path()).Read();
}

TEST(InterfaceNetworkSourceTest, AnInterfaceThatIsUpWithARouteIsALink) {
  struct Case {
    const char* what;
    Machine machine;
    NetworkReachability expected;
  };
  const std::string header = kRouteHeader;
  // A link needs both a usable route and an interface that is up. The loopback case named lb0
  // differs from a wired one by its flags, so those must decide and not the name. Local links win
  // over mobile data even when the mobile route comes first in the table. Rows that cannot be
  // parsed must not end the reading, since the eth2 row after them supplies the answer.
  const std::vector<Case> cases = {
      {"wired, up, routed",
       {header + Route("eth0"), "", {{"eth0", {"up"}}}},
       NetworkReachability::ViaLocalArea},
      {"no tables at all", {"", "", {}}, NetworkReachability::NotReachable},
      {"routed but down",
       {header + Route("eth0"), "", {{"eth0", {"down"}}}},
       NetworkReachability::NotReachable},
      {"up without a route", {header, "", {{"eth0", {"up"}}}}, NetworkReachability::NotReachable},
      {"a route that is not up",
       {header + Route("eth0", "0002"), "", {{"eth0", {"up"}}}},
       NetworkReachability::NotReachable},
      {"only the loopback",
       {header + Route("lo"), "", {{"lo", {"unknown", "0x9"}}}},
       NetworkReachability::NotReachable},
      {"a loopback under another name",
       {header + Route("lb0"), "", {{"lb0", {"up", "0x9"}}}},
       NetworkReachability::NotReachable},
      {"a tunnel says unknown while up",
       {header + Route("tun0"), "", {{"tun0", {"unknown", "0x1091"}}}},
       NetworkReachability::ViaLocalArea},
      {"a routed interface that is gone",
       {header + Route("eth1"), "", {}},
       NetworkReachability::NotReachable},
      {"mobile data only",
       {header + Route("wwan0"), "", {{"wwan0", {"up"}}}},
       NetworkReachability::ViaCarrierData},
      {"mobile data and wireless: the local network wins",
       {header + Route("wwp0s20") + Route("wlan0"), "", {{"wwp0s20", {"up"}}, {"wlan0", {"up"}}}},
       NetworkReachability::ViaLocalArea},
      {"IPv6 only, a global route",
       {header, Ipv6Route("20010db8000000000000000000000000", "eth0"), {{"eth0", {"up"}}}},
       NetworkReachability::ViaLocalArea},
      {"IPv6 link-local and multicast routes are there without a network",
       {header,
        Ipv6Route("fe800000000000000000000000000000", "eth0") +
            Ipv6Route("ff000000000000000000000000000000", "eth0"),
        {{"eth0", {"up"}}}},
       NetworkReachability::NotReachable},
      {"a malformed line is skipped",
       {header + "eth0 garbage\n" + Route("eth1", "zz") + Route("eth2"),
        "",
        {{"eth0", {"up"}}, {"eth1", {"up"}}, {"eth2", {"up"}}}},
       NetworkReachability::ViaLocalArea},
      {"a name that is not a plain name is not followed",
       {header + Route("../../x"), "", {{"eth0", {"up"}}}},
       NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadOn(c.machine), c.expected);
  }
}

// Replaces the interface tables with one fixed answer, which makes the engine's side of the test
// independent of the computer it runs on.
class FixedSource final : public engine::NetworkSource {
 public:
  explicit FixedSource(NetworkReachability value) : value_(value) {}
  NetworkReachability Read() override { return value_; }

 private:
  NetworkReachability value_;
};

TEST(NetworkTest, TheRunningEngineReadsItsSourceAndATestCanReplaceIt) {
  // This has to come before the Engine is constructed: the static call works through the running
  // engine and throws when there is none.
  EXPECT_THROW(engine::Network::Reachability(), std::logic_error);
  engine::Engine engine;
  auto& network = engine.Module<engine::Network>();
  // SetSource takes ownership of the new source and hands back the one it replaces. Getting a
  // non-null pointer shows that the engine had installed a source by itself. The test reports
  // carrier data because a typical test machine would hardly give that answer on its own.
  auto machine = network.SetSource(std::make_unique<FixedSource>(NetworkReachability::ViaCarrierData));
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(engine::Network::Reachability(), NetworkReachability::ViaCarrierData);
  network.SetSource(nullptr);  // the machine's interfaces again: whatever they say, it is one of the three
  EXPECT_NE(engine::EnumName(engine::Network::Reachability()), "");
}

}  // namespace
