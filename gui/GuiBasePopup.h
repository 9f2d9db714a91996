#pragma once
// Base of the dialogs shown over the screens. The popup controller creates one from its type's template
// for every request it shows, orders it over the popups on screen, initialises it and shows it; the
// popup hides itself, and the controller destroys it once it has hidden.

#include "core/content/GuiPopupType.h"
#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/reflect/Reflect.h"
#include "gui/GuiBaseGlobalItem.h"
#include "gui/GuiVisualController.h"

namespace tapfit {

class GuiBasePopup : public GuiBaseGlobalItem<GuiBasePopup> {
 public:
  using InitializeCallback = engine::Delegate<void(GuiBasePopup*)>;

  // Editor data.
  engine::Ref<GuiVisualController> visualController;

  GuiPopupType PopupType() const { return popupType; }

  // Records the type, runs OnInitialize, then calls `initializeCallback` (may be empty) with this popup.
  // Popups take no canvas snapshot.
  void BaseInitialize(GuiPopupType type, const InitializeCallback& initializeCallback);

  void Show(bool isImmediately) { PlayShowSequence(visualController.Get(), isImmediately); }
  void Hide(bool isImmediately) { PlayHideSequence(visualController.Get(), isImmediately); }

 protected:
  GuiBasePopup() = default;

  virtual void OnInitialize() {}

 private:
  GuiPopupType popupType = GuiPopupType::None;

  REFLECT_DERIVED(GuiBasePopup, GuiBaseGlobalItem<GuiBasePopup>, FIELD(visualController))
};

}  // namespace tapfit
