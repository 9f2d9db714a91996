// The plug-in contract on both runtimes: one set of service calls, made through the bridge services
// where they exist and as the services make them elsewhere, runs against the in-process desktop plug-in
// and against the Java test plug-in in a real VM. The two traces must be the same bytes, and the system
// must see the same answers and callbacks.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "JniTestSupport.h"
#include "bridge/activity/ZnActivity.h"
#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/device/DeviceInfo.h"
#include "bridge/notifications/NotificationDataBuilder.h"
#include "bridge/notifications/ZnNotificationManager.h"
#include "bridge/reachability/ReachabilityHandler.h"
#include "bridge/savedgames/ZnSavedGamesGPGS.h"
#include "bridge/social/ZnLeaderboardGPGS.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "bridge/social/ZnSocialGPGS.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/JavaTrace.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "support/PluginClassNames.h"
#include "support/ScopedCulture.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaClass;
using engine::JavaStringArray;
using engine::JavaValue;
using tapfit::ReachabilityHandler;
using tapfit::ZnActivity;
using tapfit::ZnAndroidButtonOnPopup;
using tapfit::ZnAndroidJavaCallback;
using tapfit::ZnNotificationManager;

using namespace testsupport::plugin;

// One runtime with its plug-in, its trace and the platform that calls the plug-in's proxies back.
class Side {
 public:
  virtual ~Side() = default;
  // RunOn reads the file as soon as StopTrace has returned, so an implementation must have every
  // line of the trace on disk by then.
  virtual void StartTrace(const std::filesystem::path& path) = 0;
  virtual void StopTrace() = 0;
  // `slot` is the button's place in the three-place array the plug-in receives: for the first
  // popup below, 0 is "Yes" and 2 is "Later". False means no listener stood there, which is the
  // expected answer after a popup without buttons.
  virtual bool PressPopupButton(int slot) = 0;
  virtual bool ReportVisibility(bool visible) = 0;
  virtual bool ReportNetworkStatus(std::int32_t status) = 0;
  virtual bool AnswerSavedGameLoad(const std::string& progress) = 0;
  // Calls back the first proxy the last call of `method` kept (the test plug-in's `slot`) with `value`,
  // a bool or a string.
  virtual bool Answer(const char* method, const char* slot, const JavaValue& value) = 0;
};

class DesktopSide final : public Side {
 public:
  void StartTrace(const std::filesystem::path& path) override { trace_ = engine::JavaTrace::Open(path); }
  // The trace is destroyed before RunOn reads the file. The callbacks handed to the plug-in
  // capture RunContract's `seen` by reference, and that vector is gone by now, so none of them may
  // run after this point.
  void StopTrace() override {
    trace_.reset();
    engine::DesktopPlugin::Reset();
  }
  bool PressPopupButton(int slot) override {
    // A plain cast, so the values of PopupButton have to stay equal to the slot numbers the
    // contract uses, 0 and 2.
    return engine::DesktopPlugin::PressPopupButton(static_cast<engine::DesktopPlugin::PopupButton>(slot));
  }
  bool ReportVisibility(bool visible) override { return engine::DesktopPlugin::ReportVisibility(visible); }
  bool ReportNetworkStatus(std::int32_t status) override {
    return engine::DesktopPlugin::ReportNetworkStatus(status);
  }
  bool AnswerSavedGameLoad(const std::string& progress) override {
    return engine::DesktopPlugin::AnswerSavedGameLoad(progress);
  }
  // The proxy is found by the Java method's name and index 0, so `slot` goes unused; JavaSide does
  // the reverse.
  bool Answer(const char* method, const char*, const JavaValue& value) override {
    return engine::DesktopPlugin::CallBack(method, 0, {value});
  }

 private:
  std::unique_ptr<engine::JavaTrace> trace_;
};

class JavaSide final : public Side {
 public:
  // The path crosses as text and a class inside the VM starts the trace, so this side holds no
  // object for it.
  void StartTrace(const std::filesystem::path& path) override {
    JavaClass("tapfit.testplugin.Trace").CallStatic("Start", {path.string()});
  }
  // Nothing else runs between the contract and the reading of the file, so the trace must be
  // complete on disk when Forget returns.
  void StopTrace() override { Platform().CallStatic("Forget", {}); }
  bool PressPopupButton(int slot) override { return Platform().CallStatic<bool>("PressPopupButton", {slot}); }
  bool ReportVisibility(bool visible) override {
    return Platform().CallStatic<bool>("ReportBool", {"visibility", visible});
  }
  // Goes to the reachability plug-in class itself, not to Platform: the same class later answers
  // ZnNetworkReachabilityNetworkStatus.
  bool ReportNetworkStatus(std::int32_t status) override {
    return JavaClass(kReachability).CallStatic<bool>("report", {status});
  }
  bool AnswerSavedGameLoad(const std::string& progress) override {
    return Platform().CallStatic<bool>("ReportString", {"loaded", progress});
  }
  // The VM side finds the proxy by slot name and has one entry for bools and one for strings, so
  // the kind of `value` picks the method: true goes to ReportBool, a JSON text to ReportString.
  bool Answer(const char*, const char* slot, const JavaValue& value) override {
    const char* report = value.Kind() == engine::JavaKind::Bool ? "ReportBool" : "ReportString";
    return Platform().CallStatic<bool>(report, {slot, value});
  }

 private:
  static JavaClass Platform() { return JavaClass("tapfit.testplugin.Platform"); }
};

// Strings get quotes, so an empty one shows as '' and cannot be mistaken for null or for a bare
// word such as false.
std::string Shown(const JavaValue& value) {
  // Null has to be handled first, because the switch dereferences the kind.
  if (value.IsNull()) return "null";
  switch (*value.Kind()) {
    case engine::JavaKind::Bool:
      return value.AsBool() ? "true" : "false";
    case engine::JavaKind::Int:
      return std::to_string(value.AsInt());
    // Reads every other kind as a string. The contract asks only for Bool, Int and String; another
    // kind of answer needs its own case here.
    default:
      return "'" + value.AsString() + "'";
  }
}

// A fixed answer makes the entry "network first NotReachable" hold on a host that has a network
// too.
class Offline final : public engine::NetworkSource {
 public:
  engine::NetworkReachability Read() override { return engine::NetworkReachability::NotReachable; }
};

// The service calls, in a fresh engine; returns what the system saw come back.
std::vector<std::string> RunContract(Side& side) {
  engine::Engine engine;
  // Answers and callbacks go in as they happen, so comparing two of these lists also compares
  // their order.
  std::vector<std::string> seen;
  // Calls the runtime directly with the result kind spelled out and records the method with its
  // answer, for example "ZnSocialGPGSHasPermission false".
  auto ask = [&](const char* className, const char* method, const JavaArgs& args, engine::JavaKind result) {
    seen.push_back(std::string(method) + " " +
                   Shown(engine::JavaInterop::Runtime().CallStatic(className, method, args, result)));
  };

  // The activity, through its service.
  ZnActivity::SetDebugEnable(true);
  ZnActivity::ShowToast("Press Back to exit");
  ZnActivity::ShowToast("q\"b\\s/n\nt\tc\x01 \xc3\xa9 \xf0\x9f\x99\x82 \xff");
  seen.push_back(std::string("update ") + (ZnActivity::IsNeedUpdate() ? "true" : "false"));
  // Kept in a variable because Remove at the end needs the same handler that Add was given.
  ZnActivity::VisibleStateEvent::Handler visible(
      [&](bool shown) { seen.push_back("visible " + Shown(shown)); });
  ZnActivity::OnChangeVisibleState.Add(visible);
  EXPECT_TRUE(side.ReportVisibility(false));
  // Two of the three places are filled, so the trace shows ["Yes",null,"Later"] and then a proxy,
  // a null and a proxy.
  const ZnAndroidButtonOnPopup buttons[] = {
      {"Yes", engine::Delegate<void()>([&] { seen.push_back("pressed Yes"); }),
       ZnAndroidButtonOnPopup::ButtonIndex::Positive},
      {"Later", engine::Delegate<void()>([&] { seen.push_back("pressed Later"); }),
       ZnAndroidButtonOnPopup::ButtonIndex::Neutral},
  };
  ZnActivity::ShowPopup("Update", "A new version is out.", true, buttons, true);
  EXPECT_TRUE(side.PressPopupButton(2));
  // The popup before this one had a button in slot 0. Pressing that slot must now find nothing,
  // which shows that listeners do not carry over from one popup to the next.
  ZnActivity::ShowPopup("", "", false, {}, false);
  EXPECT_FALSE(side.PressPopupButton(0));

  // Attribution: the calls the analytics service makes, with the developer key and every array form.
  JavaClass appsflyer(kAppsflyer);
  appsflyer.CallStatic("ZnAppsflyerSetUserConsent", {true});
  // Secret makes the trace write "***" in place of the value; the test also searches the trace for
  // the key's own text.
  appsflyer.CallStatic("ZnAppsflyerInit", {JavaValue::Secret("dev-key-1234"), true});
  // Here the count equals the length of both arrays. The calls that follow change the form: null
  // arrays, empty arrays, then a null name with a null element, which is traced as [null,"1"].
  appsflyer.CallStatic("ZnAppsflyerLogRichEvent",
                       {"session_start", 1, JavaStringArray{"af_param_1"}, JavaStringArray{""}});
  appsflyer.CallStatic("ZnAppsflyerLogRichEvent", {"no_parameters", 0, nullptr, nullptr});
  appsflyer.CallStatic("ZnAppsflyerLogRichEvent", {"empty", 0, JavaStringArray{}, JavaStringArray{}});
  appsflyer.CallStatic("ZnAppsflyerLogRichEvent", {nullptr, 2, JavaStringArray{"level_number", "attempt"},
                                                   JavaStringArray{std::nullopt, "1"}});
  appsflyer.CallStatic("ZnAppsflyerLogPurchase", {"key", "signature", "{\"orderId\":1}", "USD", "0.99"});
  ask(kAppsflyer, "ZnAppsflyerGetUserID", {}, engine::JavaKind::String);

  // Play games: a 64-bit score, one proxy handed over twice, answers of each kind.
  JavaClass social(kSocial);
  social.CallStatic("ZnSocialGPGSInit", {nullptr});
  // One value passed to two calls stays one proxy with one number. The popup used 2 and 3, so this
  // is 4 in the score call and must be 4 again in the achievement call, where a fresh proxy would
  // be 5. Nothing answers it, so `seen` may hold no "reported" entry.
  const JavaValue reported =
      ZnAndroidJavaCallback::ProxyCallback([&](bool ok) { seen.push_back("reported " + Shown(ok)); }, -1);
  // The largest 64-bit value exposes any narrowing on the way: neither a 32-bit integer nor a
  // double holds 9223372036854775807 exactly.
  social.CallStatic("ZnSocialGPGSSubmitScore", {std::numeric_limits<std::int64_t>::max(), "board", reported});
  social.CallStatic("ZnSocialGPGSUnlockAchievement", {"first_win", reported});
  social.CallStatic(
      "ZnSocialGPGSLoadScores",
      {"board", 2, 2, 25, ZnAndroidJavaCallback::ProxyCallback([](std::optional<std::string>) {}, -1)});
  // Asked before any sign-in, so the expected answers are false and empty strings, not null.
  ask(kSocial, "ZnSocialGPGSHasPermission", {1}, engine::JavaKind::Bool);
  ask(kSocial, "ZnSocialGPGSGetServerAuthCode", {}, engine::JavaKind::String);
  ask(kLocalUser, "ZnLocalUserGPGSIsAuthenticated", {}, engine::JavaKind::Bool);
  ask(kLocalUser, "ZnLocalUserGPGSGetCurrentPlayerJSON", {}, engine::JavaKind::String);

  // Saved games: the load answer comes back through the second proxy.
  JavaClass saved(kSavedGames);
  saved.CallStatic("ZnSavedGamesGPGSInit", {});
  // The order of the proxies is part of the contract: the bool one first, the string one second,
  // and AnswerSavedGameLoad must reach the second. A null answer would be recorded as "loaded
  // null".
  saved.CallStatic(
      "ZnSavedGamesGPGSSetCallbacks",
      {ZnAndroidJavaCallback::ProxyCallback([](bool) {}, -1),
       ZnAndroidJavaCallback::ProxyCallback(
           [&](std::optional<std::string> json) { seen.push_back("loaded " + json.value_or("null")); }, -1)});
  saved.CallStatic("ZnSavedGamesGPGSSaveGameProgress", {"{\"current_level\":3,\"name\":\"\xc3\xa9\"}"});
  EXPECT_TRUE(side.AnswerSavedGameLoad("{\"current_level\":4}"));

  // Play games and saved games through their services, the platform answering: a sign-in that reads the
  // player, a board's page and the player's own score, and saved games signing in on their own.
  tapfit::ZnSocialGPGS::Activate();
  // The callback waits for the platform's answer, which the Answer call below delivers.
  tapfit::ZnLocalUserGPGS::Instance().Authenticate(
      [&](bool ok) { seen.push_back("signed in " + Shown(ok)); });
  EXPECT_TRUE(side.Answer("ZnLocalUserGPGSAuthenticate", "authenticate", true));
  tapfit::ZnLeaderboardGPGS board(tapfit::ZnLeaderboardType::Top, engine::TimeScope::Week);
  board.SetId("best");
  // One load makes two plug-in calls: the page with 25 rows, then the player's own score with -1.
  // Answer reaches the proxy of the last call, so the order below matters: the array answers the
  // page and leads to the second request, then the single object answers that one.
  board.LoadScores([&](bool ok) { seen.push_back("board " + Shown(ok)); });
  EXPECT_TRUE(side.Answer("ZnSocialGPGSLoadScores", "scores", R"([{"score":30,"playerId":"a","rank":1}])"));
  EXPECT_TRUE(side.Answer("ZnSocialGPGSLoadScores", "scores", R"({"score":20,"playerId":"me","rank":2})"));
  // -1 stands for no own score, so a failed read cannot pass for the 20 in the object above.
  seen.push_back("own " + std::to_string(board.localUserScore() ? board.localUserScore()->value() : -1));
  // A null list counts as -1 and an empty one as 0, so the two stay apart in `seen`; the answer
  // below has two elements and gives 2.
  tapfit::ZnSocialGPGS::Instance().LoadAchievements([&](const engine::AchievementList& list) {
    seen.push_back("achievements " + std::to_string(list ? static_cast<int>(list->size()) : -1));
  });
  EXPECT_TRUE(side.Answer("ZnSocialGPGSLoadAchievements", "achievements", R"([{"id":"a"},{"id":"b"}])"));
  tapfit::ZnSavedGamesGPGS::Initialize();
  // This answer belongs to the saved games' own sign-in. The callback given to Authenticate above
  // must not run again, so `seen` holds a single "signed in true".
  EXPECT_TRUE(side.Answer("ZnLocalUserGPGSAuthenticate", "authenticate", true));

  // Notifications, through their service: twelve arguments, nulls among them, the fire date in the
  // culture's general form.
  {
    // The fire date below reaches the plug-in as "1/2/2024 10:00:00 AM", month first. With the
    // culture fixed, the expected trace lines do not depend on the host's settings.
    tapfit_test::ScopedCulture english("en-US");
    ZnNotificationManager::Init();
    ZnNotificationManager::ScheduleLocalNotification("daily", "1", "Come back", "Your level waits",
                                                     engine::DateTime(2024, 1, 2, 10, 0, 0), 1);
    // Neither text nor fire date is set, so the trace has null for the text and the default
    // DateTime, "1/1/0001 12:00:00 AM", for the date.
    ZnNotificationManager::ScheduleLocalNotification(tapfit::NotificationDataBuilder()
                                                         .SetKey("daily")
                                                         .SetId("2")
                                                         .SetTitle("Streak")
                                                         .SetDaysRepeat(0)
                                                         .SetCustomViewFactoryClassName("com.orvane.View")
                                                         .Build());
    ZnNotificationManager::CancelAllLocalNotification("daily");
  }

  // Reachability, through its handler with the plug-in's source: the first status, a change reported
  // twice (one event), then the status query answering the change.
  engine.GetApplication().SetPlatform(engine::RuntimePlatform::Android);
  // The desktop plug-in answers the machine's network until a change is reported; the Java one, not
  // reachable. The same machine for both: one without a network.
  engine.Module<engine::Network>().SetSource(std::make_unique<Offline>());
  // Taken only once the platform and the network source are in place, since the first status read
  // depends on them.
  ReachabilityHandler& network = ReachabilityHandler::Instance();
  seen.push_back("network first " + engine::EnumName(network.NetworkStatus()));
  const engine::Event<tapfit::NetworkStatus>::Handler changed(
      [&](tapfit::NetworkStatus status) { seen.push_back("network " + engine::EnumName(status)); });
  network.NetworkReachabilityStatusChanged += changed;
  EXPECT_TRUE(side.ReportNetworkStatus(2));
  // The same status again must raise no event, so `seen` gets "network ReachableViaWiFi" once.
  EXPECT_TRUE(side.ReportNetworkStatus(2));
  ask(kReachability, "ZnNetworkReachabilityNetworkStatus", {}, engine::JavaKind::Int);
  network.NetworkReachabilityStatusChanged -= changed;

  // Must stay the last entry: the test's expected list takes this one from `seen.back()` instead
  // of a literal.
  seen.push_back("release " + tapfit::DeviceInfo::OperationSystemVersion());
  // The handler writes to `seen` by reference, so it must be off the event before this function
  // returns.
  ZnActivity::OnChangeVisibleState.Remove(visible);
  return seen;
}

// Binary mode keeps the bytes as written, with no line-end translation. A file that cannot be
// opened reads as an empty string, so equal traces alone do not prove that anything was traced.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PluginContractTest : public jnitest::JniTest {
 protected:
  struct Run {
    std::string trace;
    std::vector<std::string> seen;
  };

  // `name` becomes the file name, so the two runs need different names to keep their traces apart
  // in the shared folder.
  Run RunOn(Side& side, const char* name) {
    const auto path = folder_.Path() / (std::string(name) + ".jsonl");
    side.StartTrace(path);
    Run run;
    run.seen = RunContract(side);
    side.StopTrace();
    run.trace = ReadAll(path);
    return run;
  }

  testsupport::TempFolder folder_;
};

TEST_F(PluginContractTest, BothRuntimesGiveTheSameTraceAnswersAndCallbacks) {
  engine::Log::SetConsoleEnabled(false);
  DesktopSide desktop;
  // Install returns the runtime it replaces. That one is kept here and put back before the Java
  // run; otherwise both runs would use the in-process runtime and the comparison would prove
  // nothing.
  auto jni = engine::JavaInterop::Install(nullptr);  // the in-process runtime serves the desktop run
  const Run inProcess = RunOn(desktop, "in-process");
  engine::JavaInterop::Install(std::move(jni));
  JavaSide java;
  const Run overJni = RunOn(java, "jni");
  engine::Log::SetConsoleEnabled(true);

  EXPECT_EQ(overJni.trace, inProcess.trace);
  EXPECT_EQ(overJni.seen, inProcess.seen);

  // Not two empty runs: the calls arrived, with the forms the contract gives them.
  const std::string& trace = inProcess.trace;
  // One line for each plug-in call. The line feed in the toast is escaped in the trace and does
  // not count. A change that adds or drops a call must change this number.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 46);
  for (
      const char* line : {
          R"({"class":"com.orvane.ZnActivity.ZnActivity","method":"ZnActivityShowToast","args":["q\"b\\s/n\nt\tc\u0001 \u00e9 \ud83d\ude42 \ufffd"]})",
          R"({"class":"com.orvane.ZnActivity.ZnActivity","method":"ZnActivityShowPopup","args":["Update","A new version is out.",true,["Yes",null,"Later"],{"proxy":2},null,{"proxy":3},true]})",
          R"({"class":"com.orvane.ZnAppsflyerManager.ZnAppsflyerManager","method":"ZnAppsflyerInit","args":["***",true]})",
          R"({"class":"com.orvane.ZnAppsflyerManager.ZnAppsflyerManager","method":"ZnAppsflyerLogRichEvent","args":[null,2,["level_number","attempt"],[null,"1"]]})",
          R"({"class":"com.orvane.ZnSocialGPGS.ZnSocialGPGS","method":"ZnSocialGPGSUnlockAchievement","args":["first_win",{"proxy":4}]})",
          R"({"class":"com.orvane.ZnNotificationManager.ZnNotificationManager","method":"ZnNotificationScheduleLocalNotification","args":["daily","1",null,null,null,"Come back",-16777216,"Your level waits",-16777216,"1/2/2024 10:00:00 AM",1,null]})",
          R"({"class":"com.orvane.ZnNotificationManager.ZnNotificationManager","method":"ZnNotificationScheduleLocalNotification","args":["daily","2",null,null,null,"Streak",-16777216,null,-16777216,"1/1/0001 12:00:00 AM",0,"com.orvane.View"]})",
      }) {
    // The added line feed ties the match to the end of the line, so extra arguments or fields
    // after the expected text fail it.
    EXPECT_NE(trace.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  EXPECT_EQ(trace.find("dev-key"), std::string::npos);
  // A board's page, then the player's own score without a row count.
  EXPECT_NE(trace.find(R"("method":"ZnSocialGPGSLoadScores","args":["best",2,1,25,{"proxy":)"),
            std::string::npos);
  EXPECT_NE(trace.find(R"("method":"ZnSocialGPGSLoadScores","args":["best",0,1,-1,{"proxy":)"),
            std::string::npos);
  // The whole list in order, so an extra callback fails as surely as a lost one. The last entry is
  // compared with itself; the check after this one covers it.
  EXPECT_EQ(inProcess.seen, (std::vector<std::string>{
                                "update false",
                                "visible false",
                                "pressed Later",
                                "ZnAppsflyerGetUserID ''",
                                "ZnSocialGPGSHasPermission false",
                                "ZnSocialGPGSGetServerAuthCode ''",
                                "ZnLocalUserGPGSIsAuthenticated false",
                                "ZnLocalUserGPGSGetCurrentPlayerJSON ''",
                                "loaded {\"current_level\":4}",
                                "signed in true",
                                "board true",
                                "own 20",
                                "achievements 2",
                                "network first NotReachable",
                                "network ReachableViaWiFi",
                                "ZnNetworkReachabilityNetworkStatus 2",
                                inProcess.seen.back(),
                            }));
  // An empty version would leave just the prefix.
  EXPECT_NE(inProcess.seen.back(), "release ");
}

}  // namespace
