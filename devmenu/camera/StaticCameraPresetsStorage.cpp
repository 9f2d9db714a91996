/*
 * Keeps the one shared list of camera presets and writes it out as JSON. Instance loads the asset
 * or makes an empty storage, and caches the result for later calls. WriteAsset converts each
 * preset to a Variant dictionary, writes the text to a temporary file and renames that over the
 * asset.
 */
#include "devmenu/camera/StaticCameraPresetsStorage.h"

#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/json/JsonWriter.h"
#include "engine/resources/ResourceStore.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

engine::Variant Vector(engine::Vector3 v) {
  return engine::Variant(
      engine::VariantList{engine::Variant(v.x), engine::Variant(v.y), engine::Variant(v.z)});
}

// The keys spell the reflected field names of CameraPreset, so a field added there needs a line
// here to be written out.
engine::Variant PresetData(const CameraPreset& preset) {
  engine::VariantDict data;
  data["position"] = Vector(preset.position);
  data["rotation"] = Vector(preset.rotation);
  data["isOrthographic"] = engine::Variant(preset.isOrthographic);
  data["cameraSize"] = engine::Variant(preset.cameraSize);
  data["alias"] = engine::Variant(preset.alias);
  return engine::Variant(std::move(data));
}

}  // namespace

StaticCameraPresetsStorage& StaticCameraPresetsStorage::Instance() {
  if (cachedInstance) return *cachedInstance;
  const engine::Ref<engine::Object> asset = engine::Resources::Load(kFileName);
  cachedInstance = asset.As<StaticCameraPresetsStorage>();
  if (asset && !cachedInstance) {
    // Another kind of asset under the name: refuse it rather than read it as presets.
    CustomDebug::LogError(std::string("The resource ") + kFileName +
                          " is not a StaticCameraPresetsStorage; no presets");
  }
  // Reached both when no asset exists and when it has the wrong type, so the function can return a
  // reference in either case.
  if (!cachedInstance) {
    auto empty = engine::ScriptableObject::CreateInstance<StaticCameraPresetsStorage>();
    empty->SetName(kFileName);
    // Ownership of the empty storage moves to the resource store; the cache holds only a reference
    // to it.
    cachedInstance = static_cast<StaticCameraPresetsStorage*>(
        engine::Engine::Current().GetResources().Adopt(std::move(empty)));
  }
  return *cachedInstance;
}

bool StaticCameraPresetsStorage::WriteAsset(const std::filesystem::path& dataFolder) const {
  engine::VariantList presets;
  for (const CameraPreset& preset : cameraPresets)
    presets.push_back(PresetData(preset));
  engine::VariantDict document;
  document["$type"] = engine::Variant(std::string("StaticCameraPresetsStorage"));
  document["name"] = engine::Variant(std::string(kFileName));
  document["cameraPresets"] = engine::Variant(std::move(presets));
  const std::string text = engine::JsonWriter::Write(engine::Variant(std::move(document))) + "\n";

  // Both files lie in the same folder, so the rename stays within one file system. The Resources
  // folder is not created here; without it the write fails and is logged.
  const std::filesystem::path path = dataFolder / "Resources" / (std::string(kFileName) + ".asset");
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename, since some platforms refuse to rename
    // an open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // Checked after the flush, this one test covers a failed open as well as a failed write.
    if (!out) {
      CustomDebug::LogError("StaticCameraPresetsStorage: cannot write " + temporary.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    CustomDebug::LogError("StaticCameraPresetsStorage: cannot replace " + path.string() + ": " +
                          error.message());
    // The leftover temporary file is removed; the result of that does not change the return value.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace tapfit
