/*
 * Init copies the looks out of the settings asset into statics, and both schedule overloads funnel
 * into Schedule, which joins those statics with the notification's own values in one Java call.
 * Changes to the asset after Init therefore show up only once Init runs again. Cancelling needs
 * just the key and reads none of that state.
 */
#include "bridge/notifications/ZnNotificationManager.h"

#include "bridge/core/ZnAndroidJavaSingletone.h"
#include "bridge/core/detail/EngineRunReset.h"
#include "bridge/notifications/ZnNotificationSettings.h"
#include "engine/java/JavaValue.h"

namespace tapfit {
namespace {

using Java = ZnAndroidJavaSingletone<ZnNotificationManager>;

std::optional<std::string> NameOf(const engine::Ref<engine::Object>& image) {
  if (!image) return std::nullopt;
  return image->Name();
}

// A value never set becomes a default JavaValue, which keeps it distinct from empty text.
engine::JavaValue Text(const std::optional<std::string>& text) {
  return text ? engine::JavaValue(*text) : engine::JavaValue();
}

}  // namespace

// Widening to 32 unsigned bits before the shift keeps an alpha of 128 or more from overflowing a
// signed int. Opaque red gives 0xFFFF0000, which the final cast turns into -65536.
std::int32_t ZnNotificationManager::ToArgb(engine::Color32 color) {
  const std::uint32_t argb = (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
                             (std::uint32_t{color.g} << 8) | std::uint32_t{color.b};
  return static_cast<std::int32_t>(argb);
}

void ZnNotificationManager::Init() {
  // Hooked before the statics are filled, so they are reset at shutdown even if a later step of
  // Init throws.
  detail::ResetWhenEngineStops(staticsResetHooked, [] {
    notificationIconTextureName.reset();
    viewIconTextureName.reset();
    viewBackgroundTextureName.reset();
    titleColor = 0;
    descriptionColor = 0;
  });
  const ZnNotificationSettings& settings = ZnNotificationSettings::Instance();
  notificationIconTextureName = NameOf(settings.NotificationIconTexture());
  viewIconTextureName = NameOf(settings.ViewIconTexture());
  viewBackgroundTextureName = NameOf(settings.ViewBackgroundTexture());
  titleColor = ToArgb(settings.TitleColor());
  descriptionColor = ToArgb(settings.DescriptionColor());
  Java::CallStatic(MethodInit, {});
}

void ZnNotificationManager::ScheduleLocalNotification(
    const std::string& notificationKey, const std::string& notificationId, const std::string& title,
    const std::string& description, const engine::DateTime& fireDate, std::int32_t daysRepeat) {
  // This overload has no view class to pass, and its description is sent as text even when empty,
  // while the NotificationData overload can send it as unset.
  Schedule(notificationKey, notificationId, title, description, fireDate, daysRepeat, std::nullopt);
}

void ZnNotificationManager::ScheduleLocalNotification(const NotificationData& data) {
  Schedule(data.Key(), data.Id(), data.Title(), data.Description(), data.FireDate(), data.DaysRepeat(),
           data.CustomViewFactoryClassName());
}

void ZnNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
  Java::CallStatic(MethodCancelAllLocalNotificationWithKey, {notificationKey});
}

void ZnNotificationManager::Schedule(const std::optional<std::string>& key,
                                     const std::optional<std::string>& id,
                                     const std::optional<std::string>& title,
                                     const std::optional<std::string>& description,
                                     const engine::DateTime& fireDate, std::int32_t daysRepeat,
                                     const std::optional<std::string>& customViewFactoryClassName) {
  // Twelve values matched by position, with each text colour right after its text. Many neighbours
  // are strings, so swapping two would still fit the parameter types and go unnoticed here.
  Java::CallStatic(MethodScheduleLocalNotification,
                   {Text(key), Text(id), Text(notificationIconTextureName), Text(viewIconTextureName),
                    Text(viewBackgroundTextureName), Text(title), titleColor, Text(description),
                    descriptionColor, fireDate.ToString(), daysRepeat, Text(customViewFactoryClassName)});
}

}  // namespace tapfit
