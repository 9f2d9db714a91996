#pragma once
// Where the build tools find the Android build-script template, and how packed line lists are split.

#include <string_view>

namespace tapfit {

class AndroidUtilsConstants {
 public:
  AndroidUtilsConstants() = delete;

  // Separates the lines of a packed dependency list (the services' DEPENDENCIES_GRADLE_ELEMENTS).
  static constexpr char GRADLE_SEPARATOR = '\t';
  // Relative to the project's data folder.
  static constexpr std::string_view GRADLE_FILE_PATH = "Plugins/Android/mainTemplate.gradle";
};

}  // namespace tapfit
