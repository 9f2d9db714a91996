/*
 * Checks how network status reaches ReachabilityHandler from its two sources. On the desktop
 * ReachabilityEditor polls the engine's network about once a second, and SwitchSource lets a test
 * change what it reads. On Android the plug-in reports through a callback proxy handed over in the
 * init call, and a query that follows sets the first status. In both cases the event is raised for
 * changes, not for the first status. The platform has to be set before the handler is first asked
 * for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bridge/reachability/ReachabilityAndroid.h"
#include "bridge/reachability/ReachabilityEditor.h"
#include "bridge/reachability/ReachabilityHandler.h"
#include "engine/app/ApplicationState.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/net/Network.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"

namespace {

using engine::NetworkReachability;
using tapfit::NetworkStatus;
using tapfit::ReachabilityHandler;

constexpr const char* kReachabilityClass = "com.orvane.ZnNetworkReachability.ZnNetworkReachability";

// The machine's network, as a test sets it.
class SwitchSource final : public engine::NetworkSource {
 public:
  // The pointer is not owned. It refers to the fixture's variable, so an assignment there is what
  // the next Read returns.
  explicit SwitchSource(NetworkReachability* value) : value_(value) {}
  NetworkReachability Read() override { return *value_; }

 private:
  NetworkReachability* value_;
};

class ReachabilityTest : public testsupport::EngineTest {
 protected:
  ReachabilityTest() {
    Engine().Module<engine::Network>().SetSource(std::make_unique<SwitchSource>(&machine));
  }

  // The handler, with a subscriber that records every status it raises.
  ReachabilityHandler& Handler() {
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    // A test may call Handler() several times; subscribing again would record each change twice.
    if (!subscribed) {
      // The callback holds its own shared pointer to the list, so the list stays alive as long as
      // the subscription does, even past the fixture.
      handler.NetworkReachabilityStatusChanged +=
          [raised = raised](NetworkStatus s) { raised->push_back(s); };
      subscribed = true;
    }
    return handler;
  }
  void UseAndroid() { Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android); }
  std::vector<NetworkStatus>& Raised() { return *raised; }

  NetworkReachability machine = NetworkReachability::ViaLocalArea;
  std::shared_ptr<std::vector<NetworkStatus>> raised = std::make_shared<std::vector<NetworkStatus>>();
  bool subscribed = false;
};

TEST_F(ReachabilityTest, OnTheDesktopTheEnginesReachabilityIsMappedAndTheFirstStatusRaisesNothing) {
  struct Case {
    NetworkReachability engine;
    NetworkStatus status;
  };
  // The status is right as soon as the editor is constructed, without a Step, and that first read
  // must not reach the callback. A new editor is made per case, since a change under a running one
  // would be reported.
  for (const Case& c : {Case{NetworkReachability::NotReachable, NetworkStatus::NotReachable},
                        Case{NetworkReachability::ViaCarrierData, NetworkStatus::ReachableViaWwan},
                        Case{NetworkReachability::ViaLocalArea, NetworkStatus::ReachableViaWiFi}}) {
    machine = c.engine;
    tapfit::ReachabilityEditor editor([](NetworkStatus) { FAIL() << "no report without a change"; });
    EXPECT_EQ(editor.GetNetworkStatus(), c.status);
  }
  machine = NetworkReachability::ViaCarrierData;
  EXPECT_EQ(Handler().NetworkStatus(), NetworkStatus::ReachableViaWwan);
  // 120 frames are two seconds, long enough for polls that find the same status.
  Step(120);
  EXPECT_TRUE(Raised().empty());
}

TEST_F(ReachabilityTest, OnTheDesktopAChangeIsNoticedAtTheNextPollOnceASecond) {
  ReachabilityHandler& handler = Handler();
  machine = NetworkReachability::NotReachable;
  Step(30);  // half a second: no poll yet
  EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWiFi);
  // 30 + 31 = 61 frames, one more than a second, so that a poll has surely come due.
  Step(31);
  EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::NotReachable);
  EXPECT_EQ(Raised(), (std::vector<NetworkStatus>{NetworkStatus::NotReachable}));

  // A change and its reversal between two polls go unnoticed; the clock is real time, so a paused game
  // still polls.
  Engine().GetClock().SetTimeScale(0);
  // Carrier data lasts 10 frames and is gone before the next poll, which falls in the 60 frames
  // after it and sees NotReachable again. Only the last change stays long enough to be raised.
  machine = NetworkReachability::ViaCarrierData;
  Step(10);
  machine = NetworkReachability::NotReachable;
  Step(60);
  machine = NetworkReachability::ViaCarrierData;
  Step(61);
  EXPECT_EQ(Raised(),
            (std::vector<NetworkStatus>{NetworkStatus::NotReachable, NetworkStatus::ReachableViaWwan}));
}

TEST_F(ReachabilityTest, AStoppedEditorPollsNoMore) {
  std::vector<NetworkStatus> reports;
  {
    // The list is declared outside the block because it is read after the editor is destroyed. A
    // poll that survived the editor would add ReachableViaWiFi to it.
    tapfit::ReachabilityEditor editor([&](NetworkStatus s) { reports.push_back(s); });
    machine = NetworkReachability::NotReachable;
    Step(61);
  }
  machine = NetworkReachability::ViaLocalArea;
  Step(61);
  EXPECT_EQ(reports, (std::vector<NetworkStatus>{NetworkStatus::NotReachable}));
}

TEST_F(ReachabilityTest, OnAndroidThePluginsReportsReachTheHandlerAndOnlyChangesRaiseTheEvent) {
  UseAndroid();
  engine::DesktopPlugin::ReportNetworkStatus(1);  // before anyone listens: the status the query answers
  ReachabilityHandler& handler = Handler();
  EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWwan);
  // The proxy is argument 0 of the init call. The plug-in has to keep it, as later reports are
  // delivered through it.
  ASSERT_NE(engine::DesktopPlugin::KeptProxy("ZnNetworkReachabilityInit", 0), nullptr);

  // Starting from 1, the first 2 raises WiFi and the second nothing; 0 raises NotReachable; 7 and
  // the next 0 change nothing; 1 raises Wwan. Six reports give three events.
  for (int status : {2, 2, 0, 7, 0, 1})
    EXPECT_TRUE(engine::DesktopPlugin::ReportNetworkStatus(status));
  // 7 names no status: taken as NotReachable, logged, and equal to the status before it.
  EXPECT_EQ(Raised(),
            (std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi, NetworkStatus::NotReachable,
                                        NetworkStatus::ReachableViaWwan}));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "unknown status 7"));

  // The machine's network is not asked on Android, and nothing polls.
  machine = NetworkReachability::NotReachable;
  Step(61);
  EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWwan);
}

TEST_F(ReachabilityTest, OnAndroidAReportDuringTheInitCallIsOverwrittenByTheQueryThatFollows) {
  UseAndroid();
  testsupport::RecordingJavaRuntime::Scope java;
  // Java calls back with 2 from inside the init call, before the query has run. The query then
  // answers 1, and that is the status that must remain.
  java->Answer("ZnNetworkReachabilityInit", [](auto args) {
    args[0].AsProxy()->Invoke("OnCallback", engine::JavaSignature{engine::JavaKind::Int},
                              engine::JavaArgs{std::int32_t{2}});
    return engine::JavaValue();
  });
  java->Answer("ZnNetworkReachabilityNetworkStatus", engine::JavaValue(std::int32_t{1}));

  EXPECT_EQ(Handler().NetworkStatus(), NetworkStatus::ReachableViaWwan);
  ASSERT_EQ(java->Methods(),
            (std::vector<std::string>{"ZnNetworkReachabilityInit", "ZnNetworkReachabilityNetworkStatus"}));
  EXPECT_EQ(java->Calls()[0].className, kReachabilityClass);
  // Handler() subscribes after Instance() has returned, so the report made during init comes
  // before there is a subscriber.
  EXPECT_TRUE(Raised().empty());
}

TEST_F(ReachabilityTest, TheLastSourceMadeIsTheOneWhoseReportsCount) {
  UseAndroid();
  std::vector<NetworkStatus> first, second;
  tapfit::ReachabilityAndroid a([&](NetworkStatus s) { first.push_back(s); });
  // Taken before b exists, because b's init call hands the plug-in another proxy. A report through
  // a's old proxy must still arrive at b's callback.
  const auto proxyOfA = engine::DesktopPlugin::KeptProxy("ZnNetworkReachabilityInit", 0);
  tapfit::ReachabilityAndroid b([&](NetworkStatus s) { second.push_back(s); });
  proxyOfA->Invoke("OnCallback", engine::JavaSignature{engine::JavaKind::Int},
                   engine::JavaArgs{std::int32_t{2}});
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi}));
}

}  // namespace
