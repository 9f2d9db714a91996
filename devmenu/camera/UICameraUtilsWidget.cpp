/*
 * Lets the user pick a scene camera, change its size and distance, and apply saved presets to it.
 * Init subscribes the controls and hides the camera ones until the enumerate button has filled the
 * camera list. Choosing a camera records its position as the base for the distance slider and
 * refreshes the controls. The cameras list, selectedCamera and originalPosition are shared by the
 * handlers, which go through SelectedCamera to reach the camera.
 */
#include "devmenu/camera/UICameraUtilsWidget.h"

#include "devmenu/Wire.h"
#include "devmenu/camera/StaticCameraPresets.h"
#include "devmenu/camera/StaticCameraPresetsStorage.h"
#include "engine/format/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"

namespace tapfit {
namespace {

// Accepts a null control, so callers can pass references that were never set.
void SetActive(const engine::Component* control, bool active) {
  if (control) control->GetGameObject()->SetActive(active);
}

// One decimal is shown: 12.34 appears as "12.3".
void ShowNumber(engine::Text* label, float value) {
  if (label) label->SetText(engine::Format("{0:F1}", value));
}

float SizeOf(const engine::Camera& camera) {
  return camera.Orthographic() ? camera.OrthographicSize() : camera.FieldOfView();
}

// Writes the property that matches the current projection, so the projection must be set before
// the size.
void SetSize(engine::Camera& camera, float value) {
  if (camera.Orthographic()) {
    camera.SetOrthographicSize(value);
  } else {
    camera.SetFieldOfView(value);
  }
}

bool HasPresets() {
  return !StaticCameraPresetsStorage::Instance().CameraPresets().empty();
}

}  // namespace

void UICameraUtilsWidget::Init() {
  // Init subscribes without removing earlier handlers, so it is meant to run once per view;
  // OnDestroy is its counterpart.
  Subscribe(true);
  EnumerateCameraPresets();
  SetCameraControlsVisibility(false);
}

// One list of controls and handlers serves both directions, so a control added here is also
// unsubscribed.
void UICameraUtilsWidget::Subscribe(bool add) {
  Wire(add, enumerateCamerasButton ? &enumerateCamerasButton->OnClick() : nullptr,
       engine::Delegate<void()>(this, &UICameraUtilsWidget::OnEnumerateCamerasClick));
  Wire(add, cameraDropdown ? &cameraDropdown->OnValueChanged() : nullptr,
       engine::Delegate<void(int)>(this, &UICameraUtilsWidget::OnCameraChanged));
  Wire(add, cameraSizeSlider ? &cameraSizeSlider->OnValueChanged() : nullptr,
       engine::Delegate<void(float)>(this, &UICameraUtilsWidget::OnCameraSizeChanged));
  Wire(add, cameraDistanceSlider ? &cameraDistanceSlider->OnValueChanged() : nullptr,
       engine::Delegate<void(float)>(this, &UICameraUtilsWidget::OnCameraDistanceChanged));
  Wire(add, applyPresetButton ? &applyPresetButton->OnClick() : nullptr,
       engine::Delegate<void()>(this, &UICameraUtilsWidget::OnApplyPreset));
  Wire(add, presetsDropdown ? &presetsDropdown->OnValueChanged() : nullptr,
       engine::Delegate<void(int)>(this, &UICameraUtilsWidget::OnPresetChanged));
}

void UICameraUtilsWidget::OnDestroy() {
  Subscribe(false);
  for (const engine::Ref<engine::Camera>& camera : cameras) {
    // A camera may have gone since it was listed; its reference is then empty and there is nothing
    // to detach from.
    if (!camera) continue;
    if (auto* tool = camera->GetComponent<StaticCameraPresets>())
      tool->OnPresetSaved.Remove({this, &UICameraUtilsWidget::OnPresetSaved});
  }
}

engine::Camera* UICameraUtilsWidget::SelectedCamera() const {
  // An index of -1 means no choice. The result can also be null for a valid index when that camera
  // no longer exists, so callers check it.
  if (selectedCamera < 0 || selectedCamera >= static_cast<int>(cameras.size())) return nullptr;
  return cameras[selectedCamera].Get();
}

void UICameraUtilsWidget::EnumerateCameraPresets() {
  const std::vector<CameraPreset>& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
  engine::Dropdown* list = presetsDropdown.Get();
  // With no presets the dropdown keeps its old options; ShowPresetControls is what hides it.
  if (presets.empty() || !list) return;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < presets.size(); ++i)
    names.push_back(presets[i].alias.empty() ? engine::Format("Preset #{0}", i + 1) : presets[i].alias);
  list->ClearOptions();
  list->AddOptions(names);
  // The first entry shows from the start, and apply uses what shows (OnApplyPreset).
  list->SetValueWithoutNotify(
      selectedPreset >= 0 && selectedPreset < static_cast<int>(names.size()) ? selectedPreset : 0);
}

// Leaves the enumerate button and the camera dropdown alone, as they are needed to choose a camera
// in the first place.
void UICameraUtilsWidget::SetCameraControlsVisibility(bool isVisible) {
  SetActive(presetsDropdown.Get(), isVisible);
  SetActive(applyPresetButton.Get(), isVisible);
  SetActive(cameraSizeSlider.Get(), isVisible);
  SetActive(cameraDistanceSlider.Get(), isVisible);
  SetActive(cameraSizeLabel.Get(), isVisible);
  SetActive(cameraDistanceLabel.Get(), isVisible);
}

void UICameraUtilsWidget::ShowPresetControls() {
  const bool any = HasPresets();
  SetActive(presetsDropdown.Get(), any);
  SetActive(applyPresetButton.Get(), any);
}

void UICameraUtilsWidget::OnEnumerateCamerasClick() {
  std::vector<engine::Camera*> found;
  engine::FindObjectsOfType(found);
  // The old list is the only record of which tools were subscribed, so the handlers come off
  // before it is cleared. Otherwise a second click would subscribe the same tool twice.
  for (const engine::Ref<engine::Camera>& camera : cameras) {
    if (!camera) continue;
    if (auto* tool = camera->GetComponent<StaticCameraPresets>())
      tool->OnPresetSaved.Remove({this, &UICameraUtilsWidget::OnPresetSaved});
  }
  cameras.clear();
  std::vector<std::string> names;
  for (engine::Camera* camera : found) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Camera and name are added together and disabled cameras are skipped in both, so the dropdown
    // index matches the index in cameras.
    cameras.emplace_back(camera);
    names.push_back(camera->GetGameObject()->Name());
    // Presets saved while the menu is up show at once.
    if (auto* tool = camera->GetComponent<StaticCameraPresets>())
      tool->OnPresetSaved.Add({this, &UICameraUtilsWidget::OnPresetSaved});
  }
  engine::Dropdown* list = cameraDropdown.Get();
  SetActive(list, !cameras.empty());
  if (cameras.empty()) {
    selectedCamera = -1;
    SetCameraControlsVisibility(false);
    return;
  }
  if (list) {
    list->ClearOptions();
    list->AddOptions(names);
    // Set silently because OnCameraChanged is called directly below; a notification would run it
    // twice. The direct call also selects the first camera when there is no dropdown.
    list->SetValueWithoutNotify(0);
  }
  OnCameraChanged(0);
}

void UICameraUtilsWidget::OnCameraChanged(int index) {
  selectedCamera = index;
  engine::Camera* camera = SelectedCamera();
  if (!camera) return;
  // Taken afresh at each selection, so the distance is measured from where the camera stood when
  // it was chosen.
  originalPosition = camera->GetTransform()->Position();
  // Shows all the controls first; UpdateCameraControls then ends by hiding the preset pair again
  // if nothing is stored. The reverse order would show an empty preset list.
  SetCameraControlsVisibility(true);
  EnumerateCameraPresets();
  UpdateCameraControls(index);
}

void UICameraUtilsWidget::UpdateCameraControls(int /*index*/) {
  const engine::Camera* camera = SelectedCamera();
  if (!camera) return;
  // Written without a report: showing the camera's state must not move it.
  if (engine::Slider* size = cameraSizeSlider.Get()) size->SetValueWithoutNotify(SizeOf(*camera));
  ShowNumber(cameraSizeLabel.Get(), SizeOf(*camera));
  // Zero matches the position just recorded as the base.
  if (engine::Slider* distance = cameraDistanceSlider.Get()) distance->SetValueWithoutNotify(0);
  if (engine::Text* label = cameraDistanceLabel.Get()) label->SetText("0");
  ShowPresetControls();
}

void UICameraUtilsWidget::OnCameraSizeChanged(float value) {
  ShowNumber(cameraSizeLabel.Get(), value);
  if (engine::Camera* camera = SelectedCamera()) SetSize(*camera, value);
}

void UICameraUtilsWidget::OnCameraDistanceChanged(float value) {
  ShowNumber(cameraDistanceLabel.Get(), value);
  engine::Camera* camera = SelectedCamera();
  if (!camera) return;
  engine::Transform* transform = camera->GetTransform();
  // The offset starts from the recorded position, not the current one, so slider steps do not add
  // up: 2 and then 3 puts the camera 3 units forward, not 5.
  transform->SetPosition(originalPosition + transform->Forward() * value);
}

void UICameraUtilsWidget::OnApplyPreset() {
  // Before a choice the dropdown shows its first entry; apply uses what it shows.
  const engine::Dropdown* list = presetsDropdown.Get();
  // With neither a choice nor a dropdown the index is -1, which ApplyPreset turns away.
  ApplyPreset(selectedPreset >= 0 ? selectedPreset : (list ? list->Value() : -1));
}

void UICameraUtilsWidget::ApplyPreset(int presetIndex) {
  engine::Camera* camera = SelectedCamera();
  const std::vector<CameraPreset>& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
  if (!camera || presetIndex < 0 || presetIndex >= static_cast<int>(presets.size())) return;
  const CameraPreset& preset = presets[presetIndex];
  // The projection goes first because SetSize reads it to decide whether cameraSize is an
  // orthographic size or a field of view.
  camera->SetOrthographic(preset.isOrthographic);
  SetSize(*camera, preset.cameraSize);
  camera->GetTransform()->SetPositionAndRotation(preset.position, engine::Quaternion::Euler(preset.rotation));
}

// Rebuilds the names before updating visibility, so the first preset ever saved makes the dropdown
// appear already filled.
void UICameraUtilsWidget::OnPresetSaved() {
  EnumerateCameraPresets();
  ShowPresetControls();
}

}  // namespace tapfit
