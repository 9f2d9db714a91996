/*
 * Connects the open button, the menu panel and the events raised by the menu contents. Awake
 * subscribes and OnDestroy removes the same set. The button click, the menu's close and the finger
 * gesture all end in ChangeDevMenuVisibility, which swaps panel and button and then raises
 * OnDevContentEnable. An editor reference that is empty makes its own step drop out while the rest
 * goes on.
 */
#include "devmenu/DevCanvas.h"

#include <algorithm>

#include "devmenu/BaseDevContent.h"
#include "devmenu/DevMenu.h"
#include "devmenu/DraggableButton.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"

namespace tapfit {
namespace {

constexpr int kOpeningFingers = 4;

}  // namespace

DevCanvas::ResourceSceneObject<DevCanvas>& DevCanvas::Prefab() {
  // One loader for the process; its references read empty once their engine is gone.
  static ResourceSceneObject<DevCanvas> prefab(kResourcePath);
  return prefab;
}

void DevCanvas::Awake() {
  if (DraggableButton* button = buttonDevMenu.Get())
    button->OnClick.Add({this, &DevCanvas::ButtonDevMenu_OnClick});
  if (DevMenu* menu = devMenu.Get()) menu->OnClose.Add({this, &DevCanvas::DevMenu_OnClose});
  BaseDevContent::OnChangeDebugButtonVisibility.Add({this, &DevCanvas::OnChangeDebugButtonVisibility});
  BaseDevContent::OnChangeMenuOpacity.Add({this, &DevCanvas::OnChangeMenuOpacity});
  // The subscriptions stand above this return because a scene that already has an event system
  // leaves Awake here.
  if (engine::EventSystem::Current()) return;
  if (engine::GameObject* original = eventSystemPrefab.Get()) {
    engine::Instantiate(original, GetTransform());
  } else {
    CustomDebug::LogWarning(
        "DevCanvas: no event system in the scene and no eventSystemPrefab; the menu takes no input", this);
  }
}

void DevCanvas::OnDestroy() {
  if (DraggableButton* button = buttonDevMenu.Get())
    button->OnClick.Remove({this, &DevCanvas::ButtonDevMenu_OnClick});
  if (DevMenu* menu = devMenu.Get()) menu->OnClose.Remove({this, &DevCanvas::DevMenu_OnClose});
  BaseDevContent::OnChangeDebugButtonVisibility.Remove({this, &DevCanvas::OnChangeDebugButtonVisibility});
  BaseDevContent::OnChangeMenuOpacity.Remove({this, &DevCanvas::OnChangeMenuOpacity});
}

void DevCanvas::LateUpdate() {
  const engine::InputState& input = engine::Engine::Current().GetInput();
  if (input.TouchCount() != kOpeningFingers) return;
  const auto touches = input.Touches();
  const auto ended = std::count_if(touches.begin(), touches.end(), [](const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended;
  });
  // All the touches must be in the Ended phase in the same frame: three ended and one still held
  // give 3, and nothing opens. A fifth finger already fails the count check above.
  if (ended == kOpeningFingers) ShowDevMenuIfHidden();
}

void DevCanvas::ShowDevMenuIfHidden() {
  // ChangeDevMenuVisibility does not compare with the current state, so without this check the
  // gesture would announce an opening again while the menu is up.
  if (!IsDevMenuVisible()) ChangeDevMenuVisibility(true);
}

bool DevCanvas::IsDevMenuVisible() const {
  const DevMenu* menu = devMenu.Get();
  return menu && menu->GetGameObject()->ActiveSelf();
}

void DevCanvas::ChangeDevMenuVisibility(bool isDevMenuVisible) {
  if (DevMenu* menu = devMenu.Get()) menu->GetGameObject()->SetActive(isDevMenuVisible);
  if (DraggableButton* button = buttonDevMenu.Get()) button->GetGameObject()->SetActive(!isDevMenuVisible);
  // Raised last, so a listener that asks IsDevMenuVisible gets the new state. It is raised even
  // when the menu or button reference is empty.
  OnDevContentEnable.Raise(isDevMenuVisible);
}

void DevCanvas::ButtonDevMenu_OnClick() {
  ChangeDevMenuVisibility(true);
}

void DevCanvas::DevMenu_OnClose() {
  ChangeDevMenuVisibility(false);
}

void DevCanvas::OnChangeDebugButtonVisibility(bool isVisible) {
  // This uses ShowImage and HideImage, not the SetActive that ChangeDevMenuVisibility applies to
  // the same button; closing the menu reactivates the button without calling ShowImage.
  DraggableButton* button = buttonDevMenu.Get();
  if (!button) return;
  if (isVisible) {
    button->ShowImage();
  } else {
    button->HideImage();
  }
}

void DevCanvas::OnChangeMenuOpacity(float value) {
  // The opacity slider's path ends here: ChangeMenuOpacity raises the static event, and the value
  // goes to the menu unchanged.
  if (DevMenu* menu = devMenu.Get()) menu->SetOpacity(value);
}

}  // namespace tapfit
