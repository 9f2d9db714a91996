#pragma once
// Entries written into the Android manifest template under their parent node: the <manifest> root, the
// <application> node, or the main activity (the <activity> whose intent filter holds
// android.intent.action.MAIN). An entry goes on a line of its own just above the node's closing tag.

#include <string>
#include <string_view>

#include "buildtools/AndroidManifestParent.h"

namespace tapfit {

enum class ManifestInsertResult {
  Inserted,
  AlreadyPresent,  // the entry's text is in the manifest already
  NodeNotFound,    // the manifest has no such node; it is left unchanged
};

class AndroidManifestTemplate {
 public:
  AndroidManifestTemplate() = delete;

  // Relative to the project's data folder, beside the build-script template.
  static constexpr std::string_view MANIFEST_FILE_PATH = "Plugins/Android/AndroidManifest.xml";

  static ManifestInsertResult Insert(std::string& manifest, AndroidManifestParent parent,
                                     std::string_view entry);
};

}  // namespace tapfit
