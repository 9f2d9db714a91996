#pragma once
// `tapfit-buildtools android`: writes every service's build-script lines and manifest entries into the
// Android templates of a project data folder, and says what it changed.
//
// The services are found in the reflection registry: every settings asset type that declares the
// constant DEPENDENCIES_GRADLE_ELEMENTS and the property AndroidSettings (CONSTANT and PROPERTY in its
// REFLECT). Its manifest entries are filled with the string fields marked kAndroidManifestKey, in order.
// The build tools' own GradleBuldSettings adds the start lines while IsUseStartGradleElements is set, and
// its versionGradleTags values replace their names ("$SUPPORT_V7") in every line.

#include <filesystem>
#include <ostream>

namespace tapfit {

class AndroidBuildCommand {
 public:
  AndroidBuildCommand() = delete;

  // Runs its own engine over `project`; none may be running. Changes and warnings go to `out`, failures
  // to `err`. 0 when every line and entry is in place; 1 when a template is missing or cannot be written,
  // a manifest entry cannot be filled (nothing is written then), or a tag or node was not found.
  static int Run(const std::filesystem::path& project, std::ostream& out, std::ostream& err);
};

}  // namespace tapfit
