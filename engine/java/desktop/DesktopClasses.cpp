// The classes of the desktop plug-in, one table per Java class: each row a static method with its
// parameter list and result kind. A row answers the neutral value of its result kind (or what its desktop
// answer says), keeps the proxies it is handed (DesktopPlugin calls them back), and runs its desktop action,
// if it has one.

#include <sys/utsname.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/desktop/DesktopNetwork.h"
#include "engine/java/desktop/DesktopNotifications.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/java/desktop/detail/DesktopSocialRows.h"
#include "engine/log/Log.h"

namespace engine {

class DesktopClasses {
 public:
  using Action = void (*)(std::span<const JavaValue> args);
  using Answer = JavaValue (*)(std::span<const JavaValue> args);

  struct Row {
    std::string_view name;
    JavaSignature parameters;
    JavaKind result = JavaKind::Void;
    Action action = nullptr;  // what the desktop does beyond answering
    Answer answer = nullptr;  // the desktop's answer in place of the neutral one
  };

  static InProcessClass Declare(std::string className, std::initializer_list<Row> rows,
                                std::map<std::string, std::string, std::less<>> staticStrings = {}) {
    InProcessClass type{std::move(className), {}, std::move(staticStrings)};
    for (const Row& row : rows)
      type.methods.push_back(Method(row));
    return type;
  }

  static void ShowToast(std::span<const JavaValue> args) {
    DesktopPlugin::ShowToast(Text(args[0]), Logged(args[0]));
  }

  // Logged and left open: the dialog is as good as dismissed until someone presses one of its buttons
  // through DesktopPlugin.
  static void ShowPopup(std::span<const JavaValue> args) {
    DesktopPlugin::Popup popup{Text(args[0]), Text(args[1]), args[2].AsBool(), {}, args[7].AsBool()};
    std::string buttons;
    if (!args[3].IsNull()) {
      const JavaStringArray& labels = args[3].AsStringArray();
      for (std::size_t slot = 0; slot < popup.labels.size() && slot < labels.size(); ++slot) {
        popup.labels[slot] = labels[slot];
        if (labels[slot]) buttons += " [" + *labels[slot] + "]";
      }
    }
    Log::Info("dialog \"" + Logged(args[0]) + "\": " + Logged(args[1]) + buttons);
    DesktopPlugin::OpenPopup(std::move(popup));
  }

 private:
  static std::string Text(const JavaValue& value) {
    return value.IsNull() ? std::string() : value.AsString();
  }

  // A string as a log line may show it: a secret one never.
  static std::string Logged(const JavaValue& value) { return value.IsSecret() ? "***" : Text(value); }

  static bool TakesProxies(const JavaSignature& parameters) {
    for (JavaKind kind : parameters) {
      if (kind == JavaKind::Proxy) return true;
    }
    return false;
  }

  static InProcessMethod Method(const Row& row) {
    InProcessMethod method{std::string(row.name), row.parameters, row.result, nullptr};
    if (!row.action && !row.answer && !TakesProxies(row.parameters))
      return method;  // the runtime answers neutrally
    method.body = [name = method.name, parameters = row.parameters, result = row.result, action = row.action,
                   answer = row.answer](std::span<const JavaValue> args) {
      if (TakesProxies(parameters)) DesktopPlugin::KeepProxies(name, parameters, args);
      if (action) action(args);
      return answer ? answer(args) : NeutralJavaValue(result);
    };
    return method;
  }
};

namespace {

using enum JavaKind;
using Row = DesktopClasses::Row;

// What a device reports as its Android version; the desktop's kernel release, as Java's "os.version"
// reads it on Linux.
std::string SystemRelease() {
  utsname names{};
  if (uname(&names) != 0) return std::string();
  return names.release;
}

const InProcessClassRegistrar kActivity(
    DesktopClasses::Declare("com.orvane.ZnActivity.ZnActivity",
                            {
                                {"ZnActivitySetDebugEnable", {Bool}},
                                {"ZnActivitySetCallbackChangeVisibleState", {Proxy}},
                                {"ZnActivityShowToast", {String}, Void, &DesktopClasses::ShowToast},
                                {"ZnActivityShowPopup",
                                 {String, String, Bool, StringArray, Proxy, Proxy, Proxy, Bool},
                                 Void,
                                 &DesktopClasses::ShowPopup},
                                {"ZnActivityIsNeedToUpdate", {}, Bool},
                            }));

const InProcessClassRegistrar kAppsflyer(
    DesktopClasses::Declare("com.orvane.ZnAppsflyerManager.ZnAppsflyerManager",
                            {
                                {"ZnAppsflyerSetUserConsent", {Bool}},
                                {"ZnAppsflyerInit", {String, Bool}},  // the developer key, the debug flag
                                {"ZnAppsflyerLogRichEvent", {String, Int, StringArray, StringArray}},
                                {"ZnAppsflyerLogPurchase", {String, String, String, String, String}},
                                {"ZnAppsflyerGetUserID", {}, String},
                            }));

using Social = detail::DesktopSocialRows;

const InProcessClassRegistrar kSocial(DesktopClasses::Declare(
    "com.orvane.ZnSocialGPGS.ZnSocialGPGS",
    {
        {"ZnSocialGPGSInit", {String}},
        {"ZnSocialGPGSSignOut", {}, Void, &Social::SignOut},
        {"ZnSocialGPGSGetServerAuthCode", {}, String},
        {"ZnSocialGPGSHasPermission", {Int}, Bool, nullptr, &Social::HasPermission},
        {"ZnSocialGPGSRequestPermission", {Int, Proxy}, Void, &Social::RequestPermission},
        {"ZnSocialGPGSSubmitScore", {Long, String, Proxy}, Void, &Social::SubmitScore},
        {"ZnSocialGPGSUnlockAchievement", {String, Proxy}, Void, &Social::UnlockAchievement},
        {"ZnSocialGPGSLoadAchievements", {Proxy}, Void, &Social::LoadAchievements},
        {"ZnSocialGPGSShowAchievementsUI", {}, Void, &Social::ShowAchievements},
        {"ZnSocialGPGSShowLeaderboardUI", {}, Void, &Social::ShowLeaderboards},
        // board, page kind, period, rows, the answer
        {"ZnSocialGPGSLoadScores", {String, Int, Int, Int, Proxy}, Void, &Social::LoadScores},
    }));

const InProcessClassRegistrar kLocalUser(DesktopClasses::Declare(
    "com.orvane.ZnSocialGPGS.ZnLocalUserGPGS",
    {
        {"ZnLocalUserGPGSAuthenticate", {Proxy}, Void, &Social::Authenticate},
        {"ZnLocalUserGPGSIsAuthenticated", {}, Bool, nullptr, &Social::IsAuthenticated},
        {"ZnLocalUserGPGSIsUnderage", {}, Bool},
        {"ZnLocalUserGPGSGetCurrentPlayerJSON", {}, String, nullptr, &Social::CurrentPlayerJson},
    }));

const InProcessClassRegistrar kSavedGames(DesktopClasses::Declare(
    "com.orvane.ZnSocialGPGS.ZnSavedGamesGPGS",
    {
        {"ZnSavedGamesGPGSInit", {}},
        {"ZnSavedGamesGPGSSetCallbacks", {Proxy, Proxy}},  // the save answer, the load answer
        {"ZnSavedGamesGPGSLoadGameProgress", {}, Void, &Social::LoadProgress},
        {"ZnSavedGamesGPGSSaveGameProgress", {String}, Void, &Social::SaveProgress},
        {"ZnSavedGamesGPGSDeleteGameProgress", {}, Void, &Social::DeleteProgress},
    }));

const InProcessClassRegistrar kNotifications(DesktopClasses::Declare(
    "com.orvane.ZnNotificationManager.ZnNotificationManager",
    {
        {"ZnNotificationInit", {}},
        // key, id, three image names, title, title colour, description, its colour, fire date, repeat
        // days, custom view factory
        {"ZnNotificationScheduleLocalNotification",
         {String, String, String, String, String, String, Int, String, Int, String, Int, String},
         Void,
         &DesktopNotifications::Schedule},
        {"ZnNotificationCancelAllLocalNotificationWithKey", {String}, Void, &DesktopNotifications::Cancel},
    }));

const InProcessClassRegistrar kReachability(DesktopClasses::Declare(
    "com.orvane.ZnNetworkReachability.ZnNetworkReachability",
    {
        {"ZnNetworkReachabilityInit", {Proxy}},
        {"ZnNetworkReachabilityNetworkStatus", {}, Int, nullptr, &DesktopNetwork::StatusAnswer},
    }));

const InProcessClassRegistrar kBuildVersion(DesktopClasses::Declare("android.os.Build$VERSION", {},
                                                                    {{"RELEASE", SystemRelease()}}));

}  // namespace
}  // namespace engine
