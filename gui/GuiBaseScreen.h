#pragma once
// Base of the full-screen views. The screen controller creates one from its type's template for every
// show, orders it over the screens on screen, initialises it and shows it; the screen hides itself, and
// the controller destroys it once it has hidden.

#include "core/content/GuiScreenType.h"
#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/reflect/Reflect.h"
#include "gui/GuiBaseGlobalItem.h"
#include "gui/GuiVisualController.h"

namespace tapfit {

class GuiBaseScreen : public GuiBaseGlobalItem<GuiBaseScreen> {
 public:
  // Editor data.
  engine::Ref<GuiVisualController> visualController;

  GuiScreenType ScreenType() const { return screenType; }

  // Records the type, takes the canvas snapshot, runs OnInitialize, then calls `initializeCallback` (may
  // be empty) with this screen as a T, or with none when it is not one.
  template <class T>
  void BaseInitialize(GuiScreenType type, const engine::Delegate<void(T*)>& initializeCallback) {
    screenType = type;
    InitializeCanvasLogic();
    OnInitialize();
    if (initializeCallback) initializeCallback(dynamic_cast<T*>(this));
  }

  void Show(bool isImmediately) { PlayShowSequence(visualController.Get(), isImmediately); }
  void Hide(bool isImmediately) { PlayHideSequence(visualController.Get(), isImmediately); }

 protected:
  GuiBaseScreen() = default;

  virtual void OnInitialize() {}

 private:
  GuiScreenType screenType = GuiScreenType::None;

  REFLECT_DERIVED(GuiBaseScreen, GuiBaseGlobalItem<GuiBaseScreen>, FIELD(visualController))
};

}  // namespace tapfit
