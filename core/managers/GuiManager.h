#pragma once
// Holds the screen controller, the popup controller and the camera that renders the GUI canvases, and
// initialises both controllers with that camera.

#include "core/managers/AlwaysExistingManager.h"
#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace tapfit {

class PopupController;
class ScreenController;

class GuiManager final : public AlwaysExistingManager<GuiManager> {
 public:
  // None when the editor data names no controller of that kind.
  PopupController* Popups() const;
  ScreenController* Screens() const;
  engine::Camera* UiCamera() const { return uiCamera.Get(); }

  // Hands uiCamera to the popup controller, then to the screen controller; a missing one is logged.
  void Initialize() override;

 private:
  void InitializeControllers();

  // Typed as behaviours so the core's header does not need the GUI's: the .cpp checks their kinds.
  engine::Ref<engine::Behaviour> popupController;
  engine::Ref<engine::Behaviour> screenController;
  engine::Ref<engine::Camera> uiCamera;

  REFLECT_DERIVED(GuiManager, AlwaysExistingManager<GuiManager>, FIELD(popupController, attr::SerializeField),
                  FIELD(screenController, attr::SerializeField), FIELD(uiCamera, attr::SerializeField))
};

}  // namespace tapfit
