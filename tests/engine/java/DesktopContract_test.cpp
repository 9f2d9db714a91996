// The desktop plug-in as the bridge meets it: its classes are there in every test executable without
// the test naming any of its code, and they take the contract's parameter lists and answer neutrally.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaError.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/JavaProxy.h"
#include "support/PluginClassNames.h"

namespace {

using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaStringArray;
using engine::JavaValue;

using namespace testsupport::plugin;

// A callback that implements no methods. It is enough here, because the calls only need an
// argument of the proxy kind and nothing calls it back.
std::shared_ptr<engine::JavaProxy> Proxy() {
  struct Callback : engine::JavaProxy {
    Callback() : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {}
  };
  return std::make_shared<Callback>();
}

TEST(DesktopContractTest, EveryClassOfTheContractIsRegistered) {
  // The names come from the runtime's own registry; the test registers nothing itself, so a name
  // can only be present if the plug-in put it there.
  const std::vector<std::string> names = engine::InProcessRuntime::ClassNames();
  for (const char* name : {kActivity, kAppsflyer, kSocial, kLocalUser, kSavedGames, kNotifications,
                           kReachability, kBuildVersion}) {
    // The comparison is by text, and a failure prints the class that is absent.
    EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()) << name;
  }
}

TEST(DesktopContractTest, MethodsTakeTheirParameterListsAndAnswerNeutrally) {
  struct Case {
    const char* className;
    const char* method;
    JavaArgs args;  // one value of each parameter's kind, in order
    // Passed to the call as the wanted result, since a method is looked up by its result kind as
    // well as by its arguments.
    JavaKind result;
    // Left as {} for Void, which is the null value; the other kinds answer false, 0 or an empty
    // string.
    JavaValue answer;
  };
  // The C++ type of each argument picks its Java kind, so the score is written as std::int64_t{10}
  // to be a long, while a plain 1 is an int. A nullptr stands where the parameter can be null,
  // such as a string or a proxy; a flag or number needs a real value.
  const std::vector<Case> cases = {
      {kActivity, "ZnActivitySetDebugEnable", {true}, JavaKind::Void, {}},
      {kActivity, "ZnActivityShowToast", {"Press Back to exit"}, JavaKind::Void, {}},
      {kActivity,
       "ZnActivityShowPopup",
       {"Title", "Message", true, JavaStringArray{"Yes", std::nullopt, std::nullopt}, Proxy(), nullptr,
        nullptr, false},
       JavaKind::Void,
       {}},
      {kActivity, "ZnActivityIsNeedToUpdate", {}, JavaKind::Bool, false},
      {kActivity, "ZnActivitySetCallbackChangeVisibleState", {Proxy()}, JavaKind::Void, {}},
      {kAppsflyer, "ZnAppsflyerInit", {JavaValue::Secret("key"), true}, JavaKind::Void, {}},
      {kAppsflyer,
       "ZnAppsflyerLogRichEvent",
       {"session_start", 1, JavaStringArray{"af_param_1"}, JavaStringArray{""}},
       JavaKind::Void,
       {}},
      {kAppsflyer, "ZnAppsflyerLogPurchase", {"k", "s", "d", "USD", "0.99"}, JavaKind::Void, {}},
      {kAppsflyer, "ZnAppsflyerGetUserID", {}, JavaKind::String, ""},
      {kSocial, "ZnSocialGPGSSubmitScore", {std::int64_t{10}, "board", Proxy()}, JavaKind::Void, {}},
      {kSocial, "ZnSocialGPGSLoadScores", {"board", 2, 2, 25, Proxy()}, JavaKind::Void, {}},
      {kSocial, "ZnSocialGPGSHasPermission", {1}, JavaKind::Bool, false},
      {kSocial, "ZnSocialGPGSGetServerAuthCode", {}, JavaKind::String, ""},
      {kLocalUser, "ZnLocalUserGPGSIsAuthenticated", {}, JavaKind::Bool, false},
      {kLocalUser, "ZnLocalUserGPGSGetCurrentPlayerJSON", {}, JavaKind::String, ""},
      {kSavedGames, "ZnSavedGamesGPGSSetCallbacks", {Proxy(), Proxy()}, JavaKind::Void, {}},
      {kSavedGames, "ZnSavedGamesGPGSSaveGameProgress", {"{}"}, JavaKind::Void, {}},
      {kNotifications,
       "ZnNotificationScheduleLocalNotification",
       {"key", "id", nullptr, nullptr, nullptr, "Title", -16777216, "Text", 0, "1/2/2024 10:00:00 AM", 1,
        nullptr},
       JavaKind::Void,
       {}},
      {kNotifications, "ZnNotificationCancelAllLocalNotificationWithKey", {"key"}, JavaKind::Void, {}},
      {kReachability, "ZnNetworkReachabilityInit", {Proxy()}, JavaKind::Void, {}},
      {kReachability, "ZnNetworkReachabilityNetworkStatus", {}, JavaKind::Int, std::int32_t{0}},
  };
  // The runtime is called directly and not through JavaClass, whose result type is a template
  // argument; here the result kind comes from the table at run time.
  engine::JavaRuntime& runtime = engine::JavaInterop::Runtime();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(runtime.CallStatic(c.className, c.method, c.args, c.result), c.answer);
    // One argument more, or a result of another kind, is another method: Java would not find it.
    JavaArgs longer = c.args;
    // The added boolean makes the list one longer than the contract's, so no overload may accept
    // it. The call has to throw and not ignore the extra value.
    longer.emplace_back(true);
    EXPECT_THROW(runtime.CallStatic(c.className, c.method, longer, c.result), engine::JavaError);
    // Picks a kind that is sure to differ: Bool for the methods that return an int, Int for the
    // rest. The arguments stay correct, so the result kind alone causes the error.
    const JavaKind other = c.result == JavaKind::Int ? JavaKind::Bool : JavaKind::Int;
    EXPECT_THROW(runtime.CallStatic(c.className, c.method, c.args, other), engine::JavaError);
  }
}

TEST(DesktopContractTest, TheAndroidVersionFieldIsThere) {
  // Only a non-empty text is asked for, so the test does not depend on which version the desktop
  // reports.
  EXPECT_FALSE(engine::JavaClass(kBuildVersion).GetStaticString("RELEASE").empty());
  // The class exists but has no string field of this name, so the read throws and does not answer
  // with an empty string.
  EXPECT_THROW(engine::JavaClass(kBuildVersion).GetStaticString("SDK_INT"), engine::JavaError);
}

}  // namespace
