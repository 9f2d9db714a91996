#pragma once
// Builds a NotificationData step by step and checks it: a key, an id and a title are required.
//
//   NotificationData data = NotificationDataBuilder().SetKey("daily").SetId("1").SetTitle("Come back")
//                               .SetFireDate(tomorrow).Build();

#include <cstdint>
#include <string>

#include "bridge/notifications/NotificationData.h"

namespace tapfit {

class NotificationDataBuilder {
 public:
  // Repeats every day unless told otherwise; every other value starts unset.
  NotificationDataBuilder();

  NotificationDataBuilder& SetKey(std::string key);
  NotificationDataBuilder& SetId(std::string id);
  NotificationDataBuilder& SetTitle(std::string title);
  NotificationDataBuilder& SetDescription(std::string description);
  NotificationDataBuilder& SetFireDate(engine::DateTime fireDate);
  NotificationDataBuilder& SetDaysRepeat(std::int32_t daysRepeat);
  NotificationDataBuilder& SetCustomViewFactoryClassName(std::string className);

  // A copy of what was set, which later calls leave alone. Throws engine::ArgumentNullError naming the
  // first of "Key", "Id", "Title" (in that order) that was never set.
  NotificationData Build() const;

 private:
  NotificationData data;
};

}  // namespace tapfit
