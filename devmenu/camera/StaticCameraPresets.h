#pragma once
// The edit-time preset tool on a camera: Save appends the camera's placement to the preset storage under
// a unique alias and writes the storage's asset file in the project data folder. On the desktop, in a
// debug build, the save key (F5) saves; a release build never calls it.

#include <string>

#include "engine/event/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class StaticCameraPresets : public engine::Behaviour {
 public:
  static constexpr engine::KeyCode kSaveKey = engine::KeyCode::F5;

  // Raised after a preset has been appended.
  engine::Event<> OnPresetSaved;

  std::string aliasEditor;
  std::string save = "Save";

  StaticCameraPresets();
  ~StaticCameraPresets() override;

  // False (logged) when the object has no camera; the preset is kept in memory even when the file could
  // not be written.
  bool Save();
  // `alias`, or "<alias> <n>" when a stored preset already has the candidate (one pass over the list).
  static std::string MakeUniqueNonEmptyAlias(const std::string& alias);

 protected:
  void Update() override;

 private:
  static void Nothing() {}

  REFLECT_DERIVED(StaticCameraPresets, engine::Behaviour, FIELD(aliasEditor), FIELD(save))
};

}  // namespace tapfit
