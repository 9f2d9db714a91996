#pragma once
// The developer menu's canvas: the draggable open button and the menu panel, made from the resource
// template "DevCanvas" on first use (Prefab), at most once at a time. The button (or four fingers lifted
// together in one frame) opens the menu; the menu's close button closes it. Whoever cares hears each
// opening and closing through OnDevContentEnable.

#include <string>

#include "devmenu/DevMenu.h"
#include "devmenu/DraggableButton.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ResourceStore.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

class DevCanvas : public engine::Behaviour {
 public:
  // A resource loaded on first use and kept.
  template <class T>
  class ResourceAsset {
   public:
    explicit ResourceAsset(std::string resourcePath) : path(std::move(resourcePath)) {}

    T* Value() {
      if (!asset) asset = engine::Resources::Load<T>(path);
      return asset.Get();
    }

   protected:
    const std::string path;
    engine::Ref<T> asset;
  };

  // A template resource of which one copy lives at a time, at the root of the scene; Instance gives that
  // copy's T, making the copy first when there is none.
  template <class T>
  class ResourceSceneObject : public ResourceAsset<engine::GameObject> {
   public:
    using ResourceAsset<engine::GameObject>::ResourceAsset;

    void Instantiate();
    T* Instance() {
      Instantiate();
      engine::GameObject* copy = instance.Get();
      return copy ? copy->GetComponent<T>() : nullptr;
    }

   private:
    engine::Ref<engine::GameObject> instance;
  };

  static constexpr const char* kResourcePath = "DevCanvas";

  // Raised with true when the menu opens, false when it closes.
  static inline engine::Event<bool> OnDevContentEnable;

  static ResourceSceneObject<DevCanvas>& Prefab();

  DevMenu* GetDevMenu() const { return devMenu.Get(); }
  DraggableButton* ButtonDevMenu() const { return buttonDevMenu.Get(); }

  // Shows the menu and hides the open button (or the other way round), then tells the listeners.
  void ChangeDevMenuVisibility(bool isDevMenuVisible);
  bool IsDevMenuVisible() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void ButtonDevMenu_OnClick();
  void DevMenu_OnClose();
  void OnChangeDebugButtonVisibility(bool isVisible);
  void OnChangeMenuOpacity(float value);
  void ShowDevMenuIfHidden();

  engine::Ref<DraggableButton> buttonDevMenu;
  engine::Ref<DevMenu> devMenu;
  engine::Ref<engine::GameObject> eventSystemPrefab;

  REFLECT_DERIVED(DevCanvas, engine::Behaviour, FIELD(buttonDevMenu, attr::SerializeField),
                  FIELD(devMenu, attr::SerializeField), FIELD(eventSystemPrefab, attr::SerializeField))
};

template <class T>
void DevCanvas::ResourceSceneObject<T>::Instantiate() {
  if (instance) return;
  engine::GameObject* original = Value();
  if (!original) {
    CustomDebug::LogError("DevCanvas: no template at the resource path \"" + path +
                          "\"; the canvas is not made.");
    return;
  }
  instance = engine::Instantiate(original);
}

}  // namespace tapfit
