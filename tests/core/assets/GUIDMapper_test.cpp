/*
 * Checks the lookup from asset GUID to asset path, and the key lookup in a build information file,
 * against files written to a temporary folder. The fixture points the application's data and
 * streaming paths into that folder, and each test prepares its files before its first lookup,
 * because that lookup reads the file and its outcome is kept. Results are checked both by value
 * and through the log sink, where levels and counts tell a parse, a miss, a failure and a refusal
 * apart.
 */
#include "core/assets/GUIDMapper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/assets/BuildInfo.h"
#include "engine/app/ApplicationState.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::LogType;
using tapfit::BuildInfo;
using tapfit::GUIDMapper;

class GUIDMapperTest : public testsupport::EngineTest {
 protected:
  // Taking the options here lets a derived fixture run the same set-up under another engine
  // configuration.
  explicit GUIDMapperTest(engine::EngineOptions options = {}) : EngineTest(options) {}

  void SetUp() override {
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    Engine().GetApplication().SetStreamingAssetsPath(folder.PathText() + "/assets/StreamingAssets");
  }

  // Called by the tests rather than by SetUp, so that a test can also start with the table
  // missing, malformed or linked from elsewhere.
  void WriteTable() {
    folder.Write(
        "assets/StreamingAssets/guids",
        R"({"a1": "Assets/Resources/Levels/Level1.asset", "b2": "Assets/StreamingAssets/Sounds/a.caf"})");
  }

  testsupport::TempFolder folder;
};

TEST_F(GUIDMapperTest, ParsesTheTableOnFirstUseAndSaysHowLongItTook) {
  WriteTable();
  // Must come before the first lookup, which does the parsing; it would also fail if parsed state
  // leaked in from an earlier test in the same process.
  EXPECT_FALSE(GUIDMapper::IsParse());
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a1"), "Assets/Resources/Levels/Level1.asset");
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("b2"), "Assets/StreamingAssets/Sounds/a.caf");
  EXPECT_TRUE(GUIDMapper::IsParse());
  EXPECT_EQ(GUIDMapper::GuidMap().size(), 2u);

  // Two lookups but one Info line: the second used the map already built. ASSERT stops the test
  // here because the next line indexes the first entry.
  ASSERT_EQ(LogSink().Count(LogType::Info), 1u);
  const std::string message = LogSink().Entries()[0].message;
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
  EXPECT_EQ(message.rfind("GUIDMapper.Parse by : ", 0), 0u) << message;
  EXPECT_NE(message.find(" milliseconds for 2"), std::string::npos) << message;
  // Fixed-point with ten decimals.
  const std::size_t dot = message.find('.', std::string("GUIDMapper.Parse by : ").size());
  // With the dot at index p and ten decimals after it, the next space is at p + 11, and (p + 11) -
  // p - 1 = 10.
  EXPECT_EQ(message.find(' ', dot) - dot - 1, 10u) << message;
}

TEST_F(GUIDMapperTest, AnUnknownGuidIsLoggedAndHasNoPath) {
  WriteTable();
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("zz"), std::nullopt);
  EXPECT_TRUE(LogSink().Contains(LogType::Info, "GUIDMapper.Log can't find path for Guid : zz"));
}

TEST_F(GUIDMapperTest, AMissingTableIsLoggedOnceAndNotRetried) {
  // Parses without waiting for a lookup; the failed attempt still counts as parsed.
  GUIDMapper::RuntimeInitialize();
  EXPECT_TRUE(GUIDMapper::IsParse());
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "GUIDMapper.Error can't find file : " + folder.PathText() +
                                                     "/assets/StreamingAssets/guids"));
  // The table appears only after the failed attempt, so a retry would now find "a1" and the lookup
  // below would not be empty.
  WriteTable();
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a1"), std::nullopt);
  EXPECT_EQ(LogSink().Count(LogType::Error), 1u);
}

TEST_F(GUIDMapperTest, ATableInsideThePackageIsReadByAFileRequest) {
  WriteTable();
  Engine().GetApplication().SetStreamingAssetsPath("file://" + folder.PathText() + "/assets/StreamingAssets");
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a1"), "Assets/Resources/Levels/Level1.asset");
}

TEST_F(GUIDMapperTest, ATableThatIsNotAnObjectOfTextsGivesNoPaths) {
  // Well-formed JSON of the wrong shape, so the failure comes from the check for an object and not
  // from the JSON syntax.
  folder.Write("assets/StreamingAssets/guids", "[1, 2, 3]");
  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a1"), std::nullopt);
  EXPECT_TRUE(GUIDMapper::GuidMap().empty());
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "GUIDMapper.Error can't read file"));
}

TEST_F(GUIDMapperTest, BuildInfoReadsTheBuildNumberOrGivesEmptyText) {
  EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "");
}

TEST_F(GUIDMapperTest, BuildInfoReadsItsFileOnceUnderTheDataFolder) {
  folder.Write("assets/Resources/build_info.json", R"({"BuildNumber": "42", "Branch": "main"})");
  EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "42");
  EXPECT_EQ(BuildInfo::GetInfoByKey("Branch"), "main");
  EXPECT_EQ(BuildInfo::GetInfoByKey("Missing"), "");
  // A second read of the file would now give "43".
  folder.Write("assets/Resources/build_info.json", R"({"BuildNumber": "43"})");
  EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "42");
}

// The debug gate is shut in a release build; a table or a build-info file linked from outside the data
// folder is still refused with an error, and never read.
class GUIDMapperReleaseTest : public GUIDMapperTest {
 protected:
  GUIDMapperReleaseTest() : GUIDMapperTest(ReleaseBuild()) {}
};

TEST_F(GUIDMapperReleaseTest, FilesLinkedFromOutsideAreRefusedInEveryBuild) {
  namespace fs = std::filesystem;
  folder.Write("outside/guids", R"({"a1": "Assets/Resources/Levels/Level1.asset"})");
  folder.Write("outside/build_info.json", R"({"BuildNumber": "42"})");
  // Creating a link does not create its parent folders, so they come first. assets/Resources must
  // not exist yet, because its own name becomes a link below.
  fs::create_directories(folder.Path() / "assets/StreamingAssets");
  fs::create_symlink(folder.Path() / "outside/guids", folder.Path() / "assets/StreamingAssets/guids");
  // Here a parent folder is the link and the file in it is ordinary, while the table above is
  // itself the link; both forms must be refused.
  fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "assets/Resources");

  EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a1"), std::nullopt);
  EXPECT_TRUE(GUIDMapper::GuidMap().empty());
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "GUIDMapper.Error refused the table : " + folder.PathText() +
                                                     "/assets/StreamingAssets/guids"));
  EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "");
  EXPECT_TRUE(LogSink().Contains(
      LogType::Error, "BuildInfo refused " + folder.PathText() + "/assets/Resources/build_info.json"));
  // Neither the parse timing nor the unknown GUID line, both Info in the tests above, appears
  // here.
  EXPECT_EQ(LogSink().Count(LogType::Info), 0u);
}

}  // namespace
