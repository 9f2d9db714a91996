/*
 * Sets up a new popup, whose type is already readable in OnInitialize.
 */
#include "gui/GuiBasePopup.h"

namespace tapfit {

void GuiBasePopup::BaseInitialize(GuiPopupType type, const InitializeCallback& initializeCallback) {
  popupType = type;
  OnInitialize();
  if (initializeCallback) initializeCallback(this);
}

}  // namespace tapfit
