/*
 * Opens a screen without queueing; when CreateItem yields none, the request ends and
 * initializeCallback is not passed on.
 */
#include "gui/ScreenController.h"

namespace tapfit {

void ScreenController::Show(GuiScreenType type, bool isImmediately, InitializeCallback initializeCallback) {
  GuiBaseScreen* screen = CreateItem(type);
  if (!screen) return;
  screen->BaseInitialize<GuiBaseScreen>(type, initializeCallback);
  screen->Show(isImmediately);
}

}  // namespace tapfit
