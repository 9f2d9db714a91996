#pragma once
// Shows screens by type, each laid over the screens already on screen; those stay until they hide
// themselves, so during a transition the new screen sorts above the old one.

#include <vector>

#include "core/content/GuiScreenType.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "gui/BaseGuiController.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class ScreenController : public BaseGuiController<ScreenController, GuiBaseScreen, GuiScreenType> {
 public:
  using Base = BaseGuiController<ScreenController, GuiBaseScreen, GuiScreenType>;

  // Creates, initialises and shows a screen of `type` at once.
  void Show(GuiScreenType type, bool isImmediately, InitializeCallback initializeCallback) override;

  // The screens on screen, in the order they started showing.
  const std::vector<engine::Ref<GuiBaseScreen>>& ActualScreens() { return ActualItems(); }
  bool IsAnyScreenActive() { return !ActualItems().empty(); }

  REFLECT_DERIVED(ScreenController, Base)
};

}  // namespace tapfit
