#pragma once
// The desktop plug-in's local notifications: nothing is shown, but each one scheduled is logged with its
// fire time and kept until it is cancelled by its key, so a run (or a test) can see what would fire.
// A notification with the key and id of one already kept replaces it, as on a device.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine {

class DesktopNotifications {
 public:
  DesktopNotifications() = delete;

  struct Scheduled {
    std::string key;  // a null text reads as empty
    std::string id;
    std::string title;
    std::string description;
    std::string fireDate;  // as the system sent it: its culture's general date-and-time text
    std::int32_t daysRepeat = 0;
  };
  // In the order they were scheduled.
  static std::vector<Scheduled> Kept();
  static void Forget();

  // "ZnNotificationScheduleLocalNotification" and "ZnNotificationCancelAllLocalNotificationWithKey".
  static void Schedule(std::span<const JavaValue> args);
  static void Cancel(std::span<const JavaValue> args);
};

}  // namespace engine
