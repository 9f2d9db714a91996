#pragma once
// Schedules and cancels local notifications through the Java plug-in. Each notification goes with the
// looks of ZnNotificationSettings, read by Init; before Init it goes without images and with colour 0.
// Static, main thread only. Errors of the Java calls are not caught: they reach the caller as JavaError.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/notifications/NotificationData.h"
#include "engine/math/Color32.h"
#include "engine/time/DateTime.h"

namespace tapfit {

class ZnNotificationManager {
 public:
  static constexpr std::string_view MethodInit = "ZnNotificationInit";
  static constexpr std::string_view MethodScheduleLocalNotification =
      "ZnNotificationScheduleLocalNotification";
  static constexpr std::string_view MethodCancelAllLocalNotificationWithKey =
      "ZnNotificationCancelAllLocalNotificationWithKey";

  ZnNotificationManager() = default;

  // Reads the looks from the settings asset, then initialises the plug-in.
  static void Init();
  // The fire date reaches the plug-in as the current culture's general date-and-time text ("G").
  static void ScheduleLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                        const std::string& title, const std::string& description,
                                        const engine::DateTime& fireDate, std::int32_t daysRepeat);
  static void ScheduleLocalNotification(const NotificationData& data);
  // Cancels every scheduled notification with this key.
  static void CancelAllLocalNotification(const std::string& notificationKey);

  // Android's colour int: alpha in bits 24-31, then red, green, blue; opaque black is 0xFF000000.
  static std::int32_t ToArgb(engine::Color32 color);

 private:
  static void Schedule(const std::optional<std::string>& key, const std::optional<std::string>& id,
                       const std::optional<std::string>& title, const std::optional<std::string>& description,
                       const engine::DateTime& fireDate, std::int32_t daysRepeat,
                       const std::optional<std::string>& customViewFactoryClassName);

  // What Init read, for the rest of the engine run; none for an image that is not set.
  static inline std::optional<std::string> notificationIconTextureName;
  static inline std::optional<std::string> viewIconTextureName;
  static inline std::optional<std::string> viewBackgroundTextureName;
  static inline std::int32_t titleColor = 0;
  static inline std::int32_t descriptionColor = 0;
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
