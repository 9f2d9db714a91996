/*
 * Declares a component that keeps references to eight authored controls and the state behind them:
 * a list of cameras, two chosen indices and a stored position. The controls are named in the
 * reflection block at the end; the state is not, so it begins from its defaults in each new
 * object. The change handlers take the control's new value, an index for a dropdown and a float
 * for a slider. Choosing a preset and applying it are separate steps, linked through
 * selectedPreset.
 */
#pragma once
// The camera view of the developer menu: lists the scene's cameras, sets the chosen one's size (field of
// view or orthographic size) and pushes it along its view direction with two sliders, and applies a
// stored preset to it.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UICameraUtilsWidget : public engine::Behaviour {
 public:
  void Init();
  // The chosen camera, or nullptr.
  engine::Camera* SelectedCamera() const;

  // The accessors hand out the raw pointer inside each reference, without passing on ownership, so
  // a caller must expect null for a control that was not assigned.
  engine::Dropdown* CameraDropdown() const { return cameraDropdown.Get(); }
  engine::Button* EnumerateCamerasButton() const { return enumerateCamerasButton.Get(); }
  engine::Dropdown* PresetsDropdown() const { return presetsDropdown.Get(); }
  engine::Button* ApplyPresetButton() const { return applyPresetButton.Get(); }
  engine::Slider* CameraSizeSlider() const { return cameraSizeSlider.Get(); }
  engine::Slider* CameraDistanceSlider() const { return cameraDistanceSlider.Get(); }
  engine::Text* CameraSizeLabel() const { return cameraSizeLabel.Get(); }
  engine::Text* CameraDistanceLabel() const { return cameraDistanceLabel.Get(); }

  void ApplyPreset(int presetIndex);

 protected:
  void OnDestroy() override;

 private:
  void EnumerateCameraPresets();
  void SetCameraControlsVisibility(bool isVisible);
  void ShowPresetControls();
  void OnEnumerateCamerasClick();
  void OnCameraChanged(int index);
  void UpdateCameraControls(int index);
  void OnCameraSizeChanged(float value);
  void OnCameraDistanceChanged(float value);
  // Only records the index: picking entry 2 sets selectedPreset to 2 and leaves the camera as it
  // was.
  void OnPresetChanged(int index) { selectedPreset = index; }
  void OnApplyPreset();
  void OnPresetSaved();
  void Subscribe(bool add);

  engine::Ref<engine::Dropdown> cameraDropdown;
  engine::Ref<engine::Button> enumerateCamerasButton;
  engine::Ref<engine::Dropdown> presetsDropdown;
  engine::Ref<engine::Button> applyPresetButton;
  engine::Ref<engine::Slider> cameraSizeSlider;
  engine::Ref<engine::Slider> cameraDistanceSlider;
  engine::Ref<engine::Text> cameraSizeLabel;
  engine::Ref<engine::Text> cameraDistanceLabel;
  std::vector<engine::Ref<engine::Camera>> cameras;
  // Both indices use -1 for no choice, because 0 already means the first entry.
  int selectedCamera = -1;
  int selectedPreset = -1;
  engine::Vector3 originalPosition;

  // A new control member needs its own entry here to be serialized like the others.
  REFLECT_DERIVED(UICameraUtilsWidget, engine::Behaviour, FIELD(cameraDropdown, attr::SerializeField),
                  FIELD(enumerateCamerasButton, attr::SerializeField),
                  FIELD(presetsDropdown, attr::SerializeField),
                  FIELD(applyPresetButton, attr::SerializeField),
                  FIELD(cameraSizeSlider, attr::SerializeField),
                  FIELD(cameraDistanceSlider, attr::SerializeField),
                  FIELD(cameraSizeLabel, attr::SerializeField),
                  FIELD(cameraDistanceLabel, attr::SerializeField))
};

}  // namespace tapfit
