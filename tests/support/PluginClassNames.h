#pragma once
// The Java class names of the plug-in contract, for tests that call the plug-in directly.

namespace testsupport::plugin {

inline constexpr const char* kActivity = "com.orvane.ZnActivity.ZnActivity";
inline constexpr const char* kCallback = "com.orvane.ZnActivity.IOrvaneCallback";
inline constexpr const char* kAppsflyer = "com.orvane.ZnAppsflyerManager.ZnAppsflyerManager";
inline constexpr const char* kSocial = "com.orvane.ZnSocialGPGS.ZnSocialGPGS";
inline constexpr const char* kLocalUser = "com.orvane.ZnSocialGPGS.ZnLocalUserGPGS";
inline constexpr const char* kSavedGames = "com.orvane.ZnSocialGPGS.ZnSavedGamesGPGS";
inline constexpr const char* kNotifications = "com.orvane.ZnNotificationManager.ZnNotificationManager";
inline constexpr const char* kReachability = "com.orvane.ZnNetworkReachability.ZnNetworkReachability";
inline constexpr const char* kBuildVersion = "android.os.Build$VERSION";

}  // namespace testsupport::plugin
