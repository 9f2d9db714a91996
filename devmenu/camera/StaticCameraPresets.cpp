/*
 * Captures the placement of the camera on the same object as a preset, appends it to the shared
 * storage and writes the storage to disk. Update triggers Save from the keyboard, and
 * OnPresetSaved then tells listeners to read the storage again.
 */
#include "devmenu/camera/StaticCameraPresets.h"

#include "devmenu/camera/StaticCameraPresetsStorage.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/format/Format.h"
#include "engine/input/InputState.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberParser.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

StaticCameraPresets::StaticCameraPresets() {
  OnPresetSaved.Add(&StaticCameraPresets::Nothing);  // never without a subscriber
}

StaticCameraPresets::~StaticCameraPresets() = default;

void StaticCameraPresets::Update() {
  // An edit-time tool: only a desktop debug build offers the key.
  if (!engine::Application::IsDebugBuild() || engine::Application::IsMobilePlatform()) return;
  if (engine::Engine::Current().GetInput().GetKeyDown(kSaveKey)) Save();
}

bool StaticCameraPresets::Save() {
  const auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    CustomDebug::LogError("StaticCameraPresets: no camera on this object; nothing saved", this);
    return false;
  }
  CameraPreset preset;
  preset.position = GetTransform()->Position();
  preset.rotation = GetTransform()->EulerAngles();
  preset.isOrthographic = camera->Orthographic();
  // The stored number depends on the projection, so it is only meaningful together with
  // isOrthographic.
  preset.cameraSize = camera->Orthographic() ? camera->OrthographicSize() : camera->FieldOfView();
  // The alias is chosen before push_back; otherwise the new preset would be compared with itself.
  preset.alias = MakeUniqueNonEmptyAlias(aliasEditor);
  StaticCameraPresetsStorage& storage = StaticCameraPresetsStorage::Instance();
  storage.CameraPresets().push_back(preset);
  if (storage.WriteAsset(engine::Application::DataPath()))
    CustomDebug::Log("StaticCameraPresets: saved \"" + preset.alias + "\"");
  // Raised after the append and the write attempt, so a listener reading the storage already finds
  // the new preset.
  OnPresetSaved.Raise();
  return true;
}

std::string StaticCameraPresets::MakeUniqueNonEmptyAlias(const std::string& alias) {
  // An empty alias stays empty, and several presets may have none.
  if (alias.empty()) return alias;
  std::string candidate = alias;
  for (const CameraPreset& stored : StaticCameraPresetsStorage::Instance().CameraPresets()) {
    // Each clash changes the candidate, and the later entries are compared with the new one. With
    // "Front" and "Front 1" stored, "Front" becomes "Front 1" and then "Front 2".
    if (stored.alias != candidate) continue;
    int digit = 0;
    const int n =
        engine::NumberParser::TryParse(std::string_view(stored.alias).substr(stored.alias.size() - 1), digit)
            ? digit + 1
            : 1;
    candidate = engine::Format("{0} {1}", alias, n);
  }
  return candidate;
}

}  // namespace tapfit
