// The command over temporary copies of the shipped assets: what it writes, what it reports, and the exit
// status a script sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "buildtools/AndroidBuildCommand.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Both paths are relative to the assets folder, which is the project folder given to the command.
constexpr const char* kGradle = "Plugins/Android/mainTemplate.gradle";
constexpr const char* kManifest = "Plugins/Android/AndroidManifest.xml";

// Binary mode keeps line ends as they are, so comparing two reads compares the exact bytes.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The search resumes one character after each hit, so overlapping matches count too.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The status starts at -1, which differs from the 0 and 1 the tests expect.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Each test works on its own full copy of the shipped assets, so the command can rewrite templates
// without changing the originals.
class AndroidBuildCommandTest : public ::testing::Test {
 protected:
  AndroidBuildCommandTest() {
    fs::copy(testsupport::ShippedAssetsPath(), project_.Path(), fs::copy_options::recursive);
  }

  // Runs the command in-process and collects the status and both output streams, so one test can
  // run it twice and compare.
  Outcome RunCommand() const {
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = tapfit::AndroidBuildCommand::Run(project_.Path(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  fs::path File(const char* relative) const { return project_.Path() / relative; }
  std::string Read(const char* relative) const { return ReadAll(File(relative)); }
  void Write(const char* relative, const std::string& text) const { project_.Write(relative, text); }
  // The shipped play-games settings with another application id and first manifest entry.
  void SetPlayGames(const std::string& appId, const std::string& entry) const {
    // The entry lands inside a JSON string, so callers must already have escaped its quotes. The
    // second entry, for the main activity, uses the same {0} key.
    Write("Resources/ZnGPGSSettings.asset",
          R"({"$type": "tapfit::ZnGPGSSettings", "name": "ZnGPGSSettings", "appId": ")" + appId +
              R"(", "webClientId": "", "androidSettings": {"androidManifestElements": [
               {"parent": "Application", "contentFormat": ")" +
              entry + R"("},
               {"parent": "MainActivity", "contentFormat": "<meta-data android:name=\"id\" android:value=\"{0}\" />"}
             ]}})");
  }

  testsupport::TempFolder project_;
};

// The command has to be repeatable: a build may run it again on templates it has already filled,
// and a second copy of a line would then end up in them.
TEST_F(AndroidBuildCommandTest, RunTwiceOnAFreshCopyChangesTheTemplatesOnce) {
  const Outcome first = RunCommand();
  EXPECT_EQ(first.status, 0) << first.err;
  const std::string gradle = Read(kGradle);
  const std::string manifest = Read(kManifest);
  // Start lines with their version filled, then each service's lines, all as implementation, above the tag.
  for (const char* line :
       {"implementation \"com.android.support:appcompat-v7:28.0.0\"\n",
        "//implementation 'com.google.firebase:firebase-core:16.0.8'\n",
        "implementation 'com.appsflyer:af-android-sdk:4.10.0@aar'\n",
        "implementation 'com.google.android.gms:play-services-games:17.0.0'\n",
        "implementation \"com.android.support:support-fragment:28.0.0\"\n**CUSTOMDEPENDENCIES**"})
    EXPECT_EQ(Occurrences(gradle, line), 1u) << line;
  // Lines in the older compile form are written as implementation, so none may be left.
  EXPECT_EQ(Occurrences(gradle, "compile '") + Occurrences(gradle, "compile \""), 0u);
  EXPECT_EQ(Occurrences(gradle, "$SUPPORT_V7"), 0u);
  EXPECT_EQ(Occurrences(manifest, "android.permission.INTERNET"), 1u);
  EXPECT_NE(first.out.find("added implementation 'org.jsoup:jsoup:1.8.3' above **CUSTOMDEPENDENCIES**"),
            std::string::npos);
  // The shipped play-games id is empty: its entries wait for one.
  EXPECT_NE(first.out.find("ZnGPGSSettings.appId is empty"), std::string::npos);
  // An empty application id is reported but is not a failure: the status stays 0 and the entry is
  // left out.
  EXPECT_EQ(Occurrences(manifest, "games.APP_ID"), 0u);

  const Outcome second = RunCommand();
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.out.find("no change"), std::string::npos) << second.out;
  EXPECT_EQ(second.out.find("added"), std::string::npos);
  // The whole text is compared, so even a changed blank line or order would show.
  EXPECT_EQ(Read(kGradle), gradle);
  EXPECT_EQ(Read(kManifest), manifest);
}

TEST_F(AndroidBuildCommandTest, ANumericKeyIsWrittenAsEscapesUnderItsNodes) {
  SetPlayGames("42",
               R"(<meta-data android:name=\"com.google.android.gms.games.APP_ID\" android:value=\"{0}\" />)");
  const Outcome run = RunCommand();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string manifest = Read(kManifest);
  EXPECT_EQ(Occurrences(manifest, R"(games.APP_ID" android:value="\u0034\u0032" />)"), 1u) << manifest;
  // The main activity's entry met the same, already escaped, key.
  const std::size_t id = manifest.find(R"(<meta-data android:name="id" android:value="\u0034\u0032" />)");
  ASSERT_NE(id, std::string::npos);
  // The position shows the parent: after the MAIN intent action and before the closing tag, so
  // inside the main activity.
  EXPECT_LT(manifest.find("android.intent.action.MAIN"), id);
  EXPECT_LT(id, manifest.find("</activity>"));
}

TEST_F(AndroidBuildCommandTest, MorePlaceholdersThanKeysFailWithoutWritingAnything) {
  // {1} asks for a second key, but these settings provide only the application id.
  SetPlayGames("42", "<meta-data android:value=\\\"{0}{1}\\\" />");
  const std::string gradle = Read(kGradle);
  const Outcome run = RunCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ZnGPGSSettings: a manifest entry does not fill with 1 key"), std::string::npos)
      << run.err;
  // The bad entry belongs to the manifest, yet the gradle template is unchanged too: the failure
  // comes before the first write.
  EXPECT_EQ(Read(kGradle), gradle);
}

// The manifest is there and could be filled, but one missing template stops the run before either
// is written.
TEST_F(AndroidBuildCommandTest, AMissingTemplateIsAnErrorWithItsPath) {
  const std::string manifest = Read(kManifest);
  fs::remove(File(kGradle));
  const Outcome run = RunCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no template " + File(kGradle).string()), std::string::npos) << run.err;
  EXPECT_EQ(Read(kManifest), manifest);
}

// A missing tag is milder than a missing file: the status is still 1, but the run goes on and
// fills the other template.
TEST_F(AndroidBuildCommandTest, ATemplateWithoutTheTagStaysUnchangedAndTheTagIsReported) {
  const std::string gradle = "dependencies {\n}\n";
  Write(kGradle, gradle);
  const Outcome run = RunCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Read(kGradle), gradle);
  EXPECT_NE(run.out.find("mainTemplate.gradle: no tag **CUSTOMDEPENDENCIES**: left out implementation"),
            std::string::npos)
      << run.out;
  // The other template is still filled.
  EXPECT_EQ(Occurrences(Read(kManifest), "android.permission.INTERNET"), 1u);
}

TEST_F(AndroidBuildCommandTest, WithoutStartLinesOnlyTheServicesLinesAreWritten) {
  // The raw string needs its own delimiter because mavenLocal() followed by a quote would end a
  // plain one.
  Write("Resources/GradleBuldSettings.asset", R"json({"$type": "tapfit::GradleBuldSettings",
    "name": "GradleBuldSettings",
    "androidSettings": {"isUseStartGradleElements": false,
      "androidGradleElements": [{"type": "Repositories", "additionalText": "mavenLocal()"}]},
    "versionGradleTags": {"$SUPPORT_V7": "27.1.1"}})json");
  const Outcome run = RunCommand();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string gradle = Read(kGradle);
  EXPECT_EQ(Occurrences(gradle, "appcompat-v7"), 0u);
  // The version from the settings still replaces the tag in a service's line, although the start
  // lines are switched off.
  EXPECT_EQ(Occurrences(gradle, "support-fragment:27.1.1"), 1u);
  // The editor's own line, at its tag.
  EXPECT_EQ(Occurrences(gradle, "mavenLocal()\n**CUSTOMREPOSITORIES**"), 1u);
}

}  // namespace
