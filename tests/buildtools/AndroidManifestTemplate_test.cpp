// Manifest entries go on their own line at the end of their parent node, once.

#include <gtest/gtest.h>

#include <string>

#include "buildtools/AndroidManifestTemplate.h"

namespace {

using tapfit::AndroidManifestParent;
using tapfit::AndroidManifestTemplate;
using tapfit::ManifestInsertResult;

// The node order matters here. An alias and an activity without the main action both come before
// the activity that has it, so a search that takes the first activity-like node lands in the wrong
// place. The main action is also nested inside an intent-filter, so it has to be found below the
// activity's direct children.
constexpr const char* kManifest =
    "<manifest>\n"
    "  <application>\n"
    "    <activity-alias android:name=\"alias\">\n"
    "      <action android:name=\"android.intent.action.VIEW\" />\n"
    "    </activity-alias>\n"
    "    <activity android:name=\"other\">\n"
    "    </activity>\n"
    "    <activity android:name=\"main\">\n"
    "      <intent-filter><action android:name=\"android.intent.action.MAIN\" /></intent-filter>\n"
    "    </activity>\n"
    "  </application>\n"
    "</manifest>\n";

// The expected indent is the parent's own plus four spaces: 0 + 4 for the manifest, 2 + 4 for the
// application, 4 + 4 for the activity. The two spaces and the newline passed around the entry do
// not add to it.
TEST(AndroidManifestTemplateTest, EntriesGoAtTheEndOfTheirNodeOneStepDeeper) {
  const struct {
    AndroidManifestParent parent;
    const char* before;  // the line the entry lands above
    const char* line;    // the entry's line as written
  } cases[] = {
      {AndroidManifestParent::Manifest, "</manifest>", "    <e/>\n"},
      {AndroidManifestParent::Application, "  </application>", "      <e/>\n"},
      {AndroidManifestParent::MainActivity, "    </activity>\n  </application>", "        <e/>\n"},
  };
  for (const auto& c : cases) {
    std::string manifest = kManifest;
    EXPECT_EQ(AndroidManifestTemplate::Insert(manifest, c.parent, "  <e/>\n"),
              ManifestInsertResult::Inserted);
    const std::size_t at = manifest.find("<e/>");
    ASSERT_NE(at, std::string::npos);
    // Both sides give the start of the entry's line, so equality checks the exact indent and the
    // line that follows together.
    EXPECT_EQ(manifest.find(std::string(c.line) + c.before), manifest.rfind('\n', at) + 1) << manifest;
    // Passed without its surrounding whitespace, the entry still matches the line already there.
    EXPECT_EQ(AndroidManifestTemplate::Insert(manifest, c.parent, "<e/>"),
              ManifestInsertResult::AlreadyPresent);
    EXPECT_EQ(manifest.find("<e/>", at + 1), std::string::npos);
  }
}

TEST(AndroidManifestTemplateTest, AMissingNodeLeavesTheManifestUnchanged) {
  const struct {
    const char* manifest;
    AndroidManifestParent parent;
  } cases[] = {
      {"<manifest>\n</manifest>\n", AndroidManifestParent::Application},
      {"<manifest>\n<application>\n<activity>\n</activity>\n</application>\n</manifest>\n",
       AndroidManifestParent::MainActivity},  // no activity holds the main action
      {"<manifest>\n<activity-alias>android.intent.action.MAIN</activity-alias>\n</manifest>\n",
       AndroidManifestParent::MainActivity},
      {"", AndroidManifestParent::Manifest},
  };
  for (const auto& c : cases) {
    std::string manifest = c.manifest;
    EXPECT_EQ(AndroidManifestTemplate::Insert(manifest, c.parent, "<e/>"),
              ManifestInsertResult::NodeNotFound);
    EXPECT_EQ(manifest, c.manifest);
  }
}

}  // namespace
