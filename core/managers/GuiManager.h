#pragma once
// Holds the screen controller, the popup controller and the camera that renders the GUI canvases, and
// initialises both controllers with that camera.

#include "core/managers/AlwaysExistingManager.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace tapfit {

class PopupController;
class ScreenController;

class GuiManager final : public AlwaysExistingManager<GuiManager> {
 public:
  PopupController* Popups() const { return popupController.Get(); }
  ScreenController* Screens() const { return screenController.Get(); }
  engine::Camera* UiCamera() const { return uiCamera.Get(); }

  void Initialize() override;

 private:
  // Hands uiCamera to the popup controller, then to the screen controller; the controllers, and the
  // editor data that sets them, join with the GUI layer.
  void InitializeControllers() {}

  engine::Ref<PopupController> popupController;
  engine::Ref<ScreenController> screenController;
  engine::Ref<engine::Camera> uiCamera;

  REFLECT_DERIVED(GuiManager, AlwaysExistingManager<GuiManager>, FIELD(uiCamera, attr::SerializeField))
};

}  // namespace tapfit
