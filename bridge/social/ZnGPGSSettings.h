#pragma once
// The settings asset of the play-games service: the application's id there and the web client id a
// server authorisation code is asked for. Both are set in the editor; the shipped asset holds empty
// placeholders. The application id fills the manifest entries; the dependency lines and the Android
// build settings are read only by the build tools.

#include <string>
#include <vector>

#include "buildtools/AndroidBuildSettings.h"
#include "buildtools/AndroidSettingUtils.h"
#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnGPGSSettings final : public ScriptableSingleton<ZnGPGSSettings> {
 public:
  ZnGPGSSettings() = default;

  static const std::string& AppId() { return Instance().appId; }
  static const std::string& WebClientId() { return Instance().webClientId; }
  static const AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }
  static void SetAndroidSettings(AndroidBuildSettings settings) {
    Instance().androidSettings = std::move(settings);
  }
  static std::vector<std::string> DependenciesGradleElements() {
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
  }

 private:
  static inline const std::string DEPENDENCIES_GRADLE_ELEMENTS =
      "compile 'com.google.android.gms:play-services-auth:16.0.1'\t"
      "compile 'com.google.android.gms:play-services-games:17.0.0'\t"
      "compile \"com.android.support:support-fragment:$SUPPORT_V7\"";

  std::string appId;
  std::string webClientId;
  AndroidBuildSettings androidSettings;

  REFLECT_DERIVED(ZnGPGSSettings, ScriptableSingleton<ZnGPGSSettings>, CONSTANT(DEPENDENCIES_GRADLE_ELEMENTS),
                  PROPERTY(AndroidSettings), FIELD(appId, attr::SerializeField, kAndroidManifestKey),
                  FIELD(webClientId, attr::SerializeField), FIELD(androidSettings, attr::SerializeField))
};

}  // namespace tapfit
