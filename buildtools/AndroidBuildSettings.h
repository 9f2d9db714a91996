#pragma once
// What one service adds to the Android build: its manifest entries and its build-script lines. Held by
// the services' settings assets; read only by the build tools, never while the game runs.

#include <string>
#include <vector>

#include "buildtools/AndroidGradleElement.h"
#include "buildtools/AndroidGradleTagType.h"
#include "buildtools/AndroidManifestElement.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

// Marks the string fields of a settings asset whose values fill its manifest entries' placeholders, in
// declaration order: FIELD(appId, attr::SerializeField, kAndroidManifestKey).
inline constexpr engine::Attribute kAndroidManifestKey{"AndroidManifestKey"};

class AndroidBuildSettings {
 public:
  // A copy: callers cannot change the list behind the settings' back.
  std::vector<AndroidGradleElement> AndroidGradleElements() const { return androidGradleElements; }
  const std::vector<AndroidManifestElement>& AndroidManifestElements() const {
    return androidManifestElements;
  }
  void SetAndroidManifestElements(std::vector<AndroidManifestElement> elements) {
    androidManifestElements = std::move(elements);
  }
  bool IsUseStartGradleElements() const { return isUseStartGradleElements; }
  void SetIsUseStartGradleElements(bool value) { isUseStartGradleElements = value; }

  // SetValues(keys) on every manifest element in order; digits-only keys come back escaped in `keys`.
  void SetKeysToManifest(std::vector<std::string>& keys);
  void Reset() { androidGradleElements.clear(); }
  // One element of `tagType` per line, in order.
  void AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements);

 private:
  std::vector<AndroidManifestElement> androidManifestElements;
  bool isUseStartGradleElements = true;
  std::vector<AndroidGradleElement> androidGradleElements;

  REFLECT(AndroidBuildSettings, FIELD(androidManifestElements, attr::SerializeField),
          FIELD(isUseStartGradleElements, attr::SerializeField),
          FIELD(androidGradleElements, attr::SerializeField))
};

}  // namespace tapfit
