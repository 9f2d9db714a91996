/*
 * Starts the two GUI controllers once the base class has registered the manager with the updater.
 * Each accessor casts its behaviour reference on every call, so an unset reference and one of the
 * wrong kind both come out as none.
 */
#include "core/managers/GuiManager.h"

#include "foundation/debug/CustomDebug.h"
#include "gui/PopupController.h"
#include "gui/ScreenController.h"

namespace tapfit {

PopupController* GuiManager::Popups() const {
  return dynamic_cast<PopupController*>(popupController.Get());
}

ScreenController* GuiManager::Screens() const {
  return dynamic_cast<ScreenController*>(screenController.Get());
}

void GuiManager::Initialize() {
  AlwaysExistingManager<GuiManager>::Initialize();
  InitializeControllers();
}

void GuiManager::InitializeControllers() {
  // A missing camera is no reason to stop: both controllers are still initialised, with a null
  // camera.
  if (!uiCamera) CustomDebug::LogWarning("GuiManager: no UI camera; the GUI canvases get none", this);
  if (PopupController* popups = Popups())
    popups->Initialize(uiCamera.Get());
  else
    CustomDebug::LogError("GuiManager: popupController is not set to a PopupController", this);
  if (ScreenController* screens = Screens())
    screens->Initialize(uiCamera.Get());
  else
    CustomDebug::LogError("GuiManager: screenController is not set to a ScreenController", this);
}

}  // namespace tapfit
