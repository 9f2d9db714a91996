#pragma once
// The looks every local notification is sent with: three images (named to the plug-in, which holds
// images of those names) and the text colours of its title and description. Set in the editor.

#include "core/singletons/ScriptableSingleton.h"
#include "engine/base/Ref.h"
#include "engine/math/Color32.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnNotificationSettings final : public ScriptableSingleton<ZnNotificationSettings> {
 public:
  ZnNotificationSettings() = default;

  // Any image asset; only its name reaches the plug-in. Empty when not set.
  const engine::Ref<engine::Object>& NotificationIconTexture() const { return notificationIconTexture; }
  const engine::Ref<engine::Object>& ViewIconTexture() const { return viewIconTexture; }
  const engine::Ref<engine::Object>& ViewBackgroundTexture() const { return viewBackgroundTexture; }
  engine::Color32 TitleColor() const { return titleColor; }
  engine::Color32 DescriptionColor() const { return descriptionColor; }

 private:
  engine::Ref<engine::Object> notificationIconTexture;
  engine::Ref<engine::Object> viewIconTexture;
  engine::Ref<engine::Object> viewBackgroundTexture;
  engine::Color32 titleColor{0, 0, 0, 255};
  engine::Color32 descriptionColor{0, 0, 0, 255};

  REFLECT_DERIVED(ZnNotificationSettings, ScriptableSingleton<ZnNotificationSettings>,
                  FIELD(notificationIconTexture, attr::SerializeField),
                  FIELD(viewIconTexture, attr::SerializeField),
                  FIELD(viewBackgroundTexture, attr::SerializeField), FIELD(titleColor, attr::SerializeField),
                  FIELD(descriptionColor, attr::SerializeField))
};

}  // namespace tapfit
