/*
 * Fills the manifest elements with keys and appends build lines to those already held, so a caller
 * wanting only new lines calls Reset first.
 */
#include "buildtools/AndroidBuildSettings.h"

namespace tapfit {

void AndroidBuildSettings::SetKeysToManifest(std::vector<std::string>& keys) {
  // The elements share one vector, so later ones receive keys the first has already escaped.
  for (AndroidManifestElement& element : androidManifestElements)
    element.SetValues(keys);
}

void AndroidBuildSettings::AddGradleElements(AndroidGradleTagType tagType,
                                             const std::vector<std::string>& elements) {
  for (const std::string& line : elements)
    androidGradleElements.emplace_back(tagType, line);
}

}  // namespace tapfit
