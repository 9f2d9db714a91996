/*
 * Fills the content with its shared rows in the constructor, chained in display order. The
 * handlers are bound to pure virtual hooks, so a later call reaches the derived class's override.
 */
#include "devmenu/OptionalDevContent.h"

namespace tapfit {

OptionalDevContent::OptionalDevContent(std::vector<std::string> backgrounds, int currentIndex,
                                       engine::Color currentColor) {
  AddButtonWidget("Unlock all", "UNLOCK", Bind(&OptionalDevContent::OnUnlockAll))
      .AddTumblerWidget("UI/UX", true, Bind(&OptionalDevContent::OnChangeUIUX))
      .AddSwitchWidget("Background", std::move(backgrounds), currentIndex,
                       Bind(&OptionalDevContent::OnChangeBackground))
      .AddColorWidget("BackgroundColor", currentColor, Bind(&OptionalDevContent::OnChangeBackgroundColor))
      .AddSeparator("Game settings");
}

}  // namespace tapfit
