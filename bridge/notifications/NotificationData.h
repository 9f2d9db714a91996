#pragma once
// One local notification, as NotificationDataBuilder made it: read only outside the notifications code.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace tapfit {

class NotificationData {
 public:
  NotificationData() = default;
  NotificationData(const NotificationData& other) = default;
  NotificationData& operator=(const NotificationData& other) = default;

  // nullopt is a value never set.
  const std::optional<std::string>& Key() const { return key; }  // the group key that cancels it
  const std::optional<std::string>& Id() const { return id; }    // its id within the group
  const std::optional<std::string>& Title() const { return title; }
  const std::optional<std::string>& Description() const { return description; }
  const engine::DateTime& FireDate() const { return fireDate; }
  std::int32_t DaysRepeat() const { return daysRepeat; }
  // The Java class that builds a custom view, or none.
  const std::optional<std::string>& CustomViewFactoryClassName() const { return customViewFactoryClassName; }

 private:
  friend class NotificationDataBuilder;

  std::optional<std::string> key;
  std::optional<std::string> id;
  std::optional<std::string> title;
  std::optional<std::string> description;
  engine::DateTime fireDate;
  std::int32_t daysRepeat = 0;
  std::optional<std::string> customViewFactoryClassName;
};

}  // namespace tapfit
