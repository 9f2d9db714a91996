#pragma once
// The camera presets, in saving order: the settings asset "StaticCameraPresetsStorage", loaded on first
// use; without one an empty storage stands in (silently: most builds ship none).

#include <filesystem>
#include <string>
#include <vector>

#include "devmenu/camera/CameraPreset.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {

class StaticCameraPresetsStorage : public engine::ScriptableObject {
 public:
  static constexpr const char* kFileName = "StaticCameraPresetsStorage";

  static StaticCameraPresetsStorage& Instance();

  std::vector<CameraPreset>& CameraPresets() { return cameraPresets; }
  const std::vector<CameraPreset>& CameraPresets() const { return cameraPresets; }

  // Writes the storage as its asset file, `Resources/StaticCameraPresetsStorage.asset` under
  // `dataFolder`, through a temporary file renamed over the old one, so a failed write keeps the old
  // presets. False (logged) when it could not be written.
  bool WriteAsset(const std::filesystem::path& dataFolder) const;

 private:
  std::vector<CameraPreset> cameraPresets;

  static inline engine::Ref<StaticCameraPresetsStorage> cachedInstance;

  REFLECT_DERIVED(StaticCameraPresetsStorage, engine::ScriptableObject,
                  FIELD(cameraPresets, attr::SerializeField))
};

}  // namespace tapfit
