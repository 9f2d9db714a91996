#pragma once
// The settings asset of the attribution service: the application's id there and the developer key the
// plug-in is initialised with. Both are set in the editor; the shipped asset holds empty placeholders.
// The key is a credential: it goes to Java as a secret argument, and nothing shows or logs it.
// The dependency lines and the Android build settings are read only by the build tools.

#include <string>
#include <vector>

#include "buildtools/AndroidBuildSettings.h"
#include "buildtools/AndroidSettingUtils.h"
#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnAppsflyerSettings final : public ScriptableSingleton<ZnAppsflyerSettings> {
 public:
  ZnAppsflyerSettings() = default;

  static const std::string& AppID() { return Instance().appID; }
  static const std::string& DevKey() { return Instance().devKey; }
  static const AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }
  static void SetAndroidSettings(AndroidBuildSettings settings) {
    Instance().androidSettings = std::move(settings);
  }
  static std::vector<std::string> DependenciesGradleElements() {
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
  }

 private:
  static inline const std::string DEPENDENCIES_GRADLE_ELEMENTS =
      "compile 'com.appsflyer:af-android-sdk:4.10.0@aar'\t"
      "compile 'com.android.installreferrer:installreferrer:1.0'";

  std::string appID;
  std::string devKey;
  AndroidBuildSettings androidSettings;

  REFLECT_DERIVED(ZnAppsflyerSettings, ScriptableSingleton<ZnAppsflyerSettings>,
                  CONSTANT(DEPENDENCIES_GRADLE_ELEMENTS), PROPERTY(AndroidSettings),
                  FIELD(appID, attr::SerializeField), FIELD(devKey, attr::SerializeField),
                  FIELD(androidSettings, attr::SerializeField))
};

}  // namespace tapfit
