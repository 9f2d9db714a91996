/*
 * Collects values in one NotificationData member that the setters overwrite and Build checks and
 * copies. The setters return the builder itself so calls can be chained in whatever order, and
 * setting a value twice keeps the later one.
 */
#include "bridge/notifications/NotificationDataBuilder.h"

#include <utility>

#include "engine/base/Errors.h"

namespace tapfit {

NotificationDataBuilder::NotificationDataBuilder() {
  // A NotificationData made without the builder has 0 here instead.
  data.daysRepeat = 1;
}

NotificationDataBuilder& NotificationDataBuilder::SetKey(std::string key) {
  data.key = std::move(key);
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetId(std::string id) {
  data.id = std::move(id);
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetTitle(std::string title) {
  data.title = std::move(title);
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDescription(std::string description) {
  data.description = std::move(description);
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetFireDate(engine::DateTime fireDate) {
  data.fireDate = fireDate;
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDaysRepeat(std::int32_t daysRepeat) {
  data.daysRepeat = daysRepeat;
  return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetCustomViewFactoryClassName(std::string className) {
  data.customViewFactoryClassName = std::move(className);
  return *this;
}

// The checks ask whether a value was set, not whether it has text: SetKey("") passes. A missing
// description, fire date or view class is let through.
NotificationData NotificationDataBuilder::Build() const {
  if (!data.key) throw engine::ArgumentNullError("Key");
  if (!data.id) throw engine::ArgumentNullError("Id");
  if (!data.title) throw engine::ArgumentNullError("Title");
  return NotificationData(data);
}

}  // namespace tapfit
