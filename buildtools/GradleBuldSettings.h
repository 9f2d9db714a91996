#pragma once
// The build tools' own settings asset: the libraries every Android build needs, the values of the
// version names those lines use ("$SUPPORT_V7" -> "28.0.0"), and the build settings of the project.

#include <string>
#include <string_view>
#include <vector>

#include "buildtools/AndroidBuildSettings.h"
#include "buildtools/AndroidGradleTagType.h"
#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class GradleBuldSettings final : public ScriptableSingleton<GradleBuldSettings> {
 public:
  GradleBuldSettings() = default;

  static const AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }
  static void SetAndroidSettings(AndroidBuildSettings settings) {
    Instance().androidSettings = std::move(settings);
  }
  // The start lines, one per entry; the commented-out line stays one.
  static std::vector<std::string> DependenciesGradleElements();
  static const std::vector<std::string>& Files() { return Instance().files; }
  static const engine::OrderedMap<std::string, std::string>& VersionGradleTags() {
    return Instance().versionGradleTags;
  }

  // The placeholder of `type` in the build-script template; "" (logged as an error) for a value
  // without one.
  static std::string GetTagByType(AndroidGradleTagType type);

 private:
  static inline const std::string DEPENDENCIES_GRADLE_ELEMENTS =
      "compile \"com.android.support:appcompat-v7:$SUPPORT_V7\"\t"
      "compile \"com.android.support:support-compat:$SUPPORT_V7\"\t"
      "//compile 'com.google.firebase:firebase-core:16.0.8'\t"
      "compile 'com.google.code.gson:gson:2.8.2'\t"
      "compile 'org.jsoup:jsoup:1.8.3'";

  std::vector<std::string> files;
  AndroidBuildSettings androidSettings;
  engine::OrderedMap<std::string, std::string> versionGradleTags;

  REFLECT_DERIVED(GradleBuldSettings, ScriptableSingleton<GradleBuldSettings>,
                  CONSTANT(DEPENDENCIES_GRADLE_ELEMENTS), PROPERTY(AndroidSettings),
                  FIELD(files, attr::SerializeField), FIELD(androidSettings, attr::SerializeField),
                  FIELD(versionGradleTags, attr::SerializeField))
};

}  // namespace tapfit
