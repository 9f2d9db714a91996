// The content check over the shipped assets (clean) and over a copy broken in eleven ways (each fault one
// line), and its hit windows against the motion the engine really plays.

#include "game/content/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/resources/ResourceStore.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/path/TargetPoint.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace content_check_test {
namespace {

namespace fs = std::filesystem;
using tapfit::ContentCheck;
using tapfit::ContentCheckReport;

// Binary mode keeps line ends as they are, which the searches for "\n" below depend on. A file
// that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file, so a shorter text leaves no remains of the old one behind.
void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

class ContentCheckTest : public testsupport::EngineTest {
 protected:
  // A copy of the shipped assets to break.
  fs::path Copy() {
    // The copy lives in the fixture's temporary folder, so edits never touch the shipped files.
    const fs::path assets = folder.Path() / "assets";
    fs::copy(testsupport::ShippedAssetsPath(), assets, fs::copy_options::recursive);
    return assets;
  }

  // Replaces the one occurrence of `from` in the file; the test fails when there is not exactly one.
  static void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadAll(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    // Searching again from at + 1 finds any second match, even an overlapping one. A fatal
    // assertion here leaves just this helper, so the file stays unedited and the calling test
    // carries on.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << file << " has " << from << " more than once";
    WriteAll(file, text.replace(at, from.size(), to));
  }

  testsupport::TempFolder folder;
};

// Clean alone would also be true of a check that looked at nothing, so the number of levels, their
// order and the number of files loaded are checked too.
TEST_F(ContentCheckTest, TheShippedAssetsAreClean) {
  const ContentCheckReport report = ContentCheck::Run(testsupport::ShippedAssetsPath());
  EXPECT_TRUE(report.Clean()) << Joined(report.problems);
  ASSERT_EQ(report.levels.size(), 9u);
  for (std::size_t i = 0; i < report.levels.size(); ++i) {
    EXPECT_EQ(report.levels[i].name, "Level" + std::to_string(i + 1));
    // A window of 0 would mean a level with a target that is never hit.
    EXPECT_GT(report.levels[i].tightestWindow, 0) << report.levels[i].name;
  }
  EXPECT_GT(report.filesLoaded, 60);
}

// The faults are spread over different files and fields so that none hides another. Some stop a
// file from loading, and others load well and show up only when the level is examined.
TEST_F(ContentCheckTest, ABrokenCopyReportsEachFaultOnceNamingTheFileAndTheField) {
  const fs::path assets = Copy();
  const fs::path resources = assets / "Resources";
  const std::string root = assets.generic_string() + "/";
  Edit(resources / "Levels/Level2.prefab", R"("movingObject": {"$ref": "Bottom/Key"})",
       R"("movingObject": null)");
  Edit(resources / "Levels/Level3.prefab", R"([{"$ref": "PillarL/Path/P0"}, {"$ref": "PillarL/Path/P1"}])",
       R"([{"$ref": "PillarL/Path/P0"}])");
  // Moves the target 3 units along z, out of reach of the path, while its radius of 0.45 stays the
  // same.
  Edit(resources / "Levels/Level4.prefab", "[2.6, 0.45, 1.6]", "[2.6, 0.45, 4.6]");  // the haystack's target
  {  // the floor's material by a GUID the table does not know
    std::string text = ReadAll(resources / "Levels/Level5.prefab");
    // The 10 is the length of the text "$guid": " with its quotes, so the position is that of the
    // first GUID character after the floor's name; the next 32 characters are the GUID.
    const std::size_t guid = text.find("\"$guid\": \"", text.find("\"LevelFloor\"")) + 10;
    WriteAll(resources / "Levels/Level5.prefab", text.replace(guid, 32, "00000000000000000000000000000bad"));
  }
  const std::string storage = ReadAll(resources / "Content/LevelsStorage.asset");
  const std::size_t level6 = storage.find("\"Level6\"");
  // Finds the GUID that belongs to Level6 by searching onward from its name; 14 is the length of
  // the key with its quotes, colon, space and opening quote.
  const std::size_t level6Guid = storage.find("\"assetGUID\": \"", level6) + 14;
  Edit(resources / "Content/LevelsStorage.asset", storage.substr(level6Guid, 32),
       "0000000000000000000000000000dead");
  // The GUID table still lists the palette, so the fault is reported against the table and not
  // against a level.
  fs::remove(resources / "Palettes/Palette4.asset");
  Edit(resources / "Levels/Level7.prefab", R"("$type": "tapfit::Level")", R"("$type": "tapfit::Levle")");
  Edit(resources / "Animations/Level3/CarCross.asset", "\"FinishAnimationCompleted\"",
       "\"FinishAnimationComplete\"");
  {  // the levels storage without Level9, the last entry
    std::string text = ReadAll(resources / "Content/LevelsStorage.asset");
    // Cutting starts at the comma before Level9 and stops before the closing braces, so the file
    // stays valid JSON and the missing entry is the sole fault.
    const std::size_t from = text.find(",\n    \"Level9\"");
    const std::size_t to = text.rfind("\n  }\n}");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to);
    WriteAll(resources / "Content/LevelsStorage.asset", text.erase(from, to - from));
  }
  // The two times sit at the two extremes: 0 s gives no motion at all, and 1e30 s is far beyond
  // the 300 s limit up to which a pass is played through.
  Edit(resources / "Levels/Level8.prefab", R"("timePathMoving": 1.6,)", R"("timePathMoving": 0,)");
  Edit(resources / "Levels/Level8.prefab", R"("timePathMoving": 1.55,)", R"("timePathMoving": 1e30,)");

  const ContentCheckReport report = ContentCheck::Run(assets);
  // Each entry is the start of a problem line, long enough to tell the faults apart. Some stop
  // early, such as the one ending in "children[", where the rest depends on details the test need
  // not fix.
  const std::vector<std::string> expected = {
      root + "Resources/Levels/Level2.prefab: Bottom: MovableObject.movingObject: none",
      root +
          "Resources/Levels/Level3.prefab: PillarL/Path: MovingPath.path: 1 point; a path needs at least two",
      root + "Resources/Levels/Level4.prefab: Haystack/Target: TargetPoint.errorRadius: 0.45 is never met",
      root + "Resources/Levels/Level5.prefab: children[",
      root +
          "Resources/Content/LevelsStorage.asset: prefabs[Level6].link.assetGUID: no GUID "
          "\"0000000000000000000000000000dead\" in the GUID table",
      root + "StreamingAssets/guids: ",
      root + "Resources/Levels/Level7.prefab: components[1].$type: no reflected type \"tapfit::Levle\"",
      root + "Resources/Animations/Level3/CarCross.asset: events[0].functionName: nothing on '(root)' of " +
          root + "Resources/Levels/Level3.prefab takes \"FinishAnimationComplete\"",
      root +
          "Resources/Managers/LevelsManager.prefab: (root): LevelsManager.levels[8]: Level9 has no entry in "
          "the levels storage",
      root + "Resources/Levels/Level8.prefab: Engine: MovableObject.timePathMoving: 0 s",
      root +
          "Resources/Levels/Level8.prefab: Cabin: MovableObject.timePathMoving: 1e+30 s; a pass longer than "
          "300 s is not played through here",
  };
  // Equal counts, together with exactly one match for each start below, mean that no fault is
  // reported twice and that nothing unexpected is added.
  ASSERT_EQ(report.problems.size(), expected.size()) << Joined(report.problems);
  for (const std::string& start : expected) {
    int found = 0;
    for (const std::string& line : report.problems)
      found += line.starts_with(start) ? 1 : 0;
    EXPECT_EQ(found, 1) << start << "\n in:\n" << Joined(report.problems);
  }
  // The lines that name a value say which.
  EXPECT_NE(Joined(report.problems).find("no GUID \"00000000000000000000000000000bad\" in the GUID table"),
            std::string::npos);
  EXPECT_NE(Joined(report.problems).find("no file \"Assets/Resources/Palettes/Palette4.asset\""),
            std::string::npos);

  // What loaded cleanly was still checked to the end; a broken level or one the storage cannot reach was
  // not.
  std::vector<std::string> checked;
  for (const tapfit::LevelSummary& level : report.levels)
    checked.push_back(level.name);
  // Level5 and Level7 do not load, Level6 has a dead link and Level9 has no storage entry. Levels
  // 2, 3, 4 and 8 have faults in their fields but load, so they are still summarised.
  EXPECT_EQ(checked, (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4", "Level8"}));
}

// A missing folder gives one problem line and no exception, and an empty result is never taken for
// a clean one.
TEST_F(ContentCheckTest, AFolderWithoutContentSaysSo) {
  const ContentCheckReport report = ContentCheck::Run(folder.Path() / "nothing");
  ASSERT_EQ(report.problems.size(), 1u) << Joined(report.problems);
  EXPECT_EQ(report.problems[0], (folder.Path() / "nothing").generic_string() +
                                    "/Resources: (folder): no settings assets or templates here");
}

// The windows the check counts are the ones a player meets: a copy of a shipped movable object, stepped
// at the fixed frame, is inside its radius in the same runs of frames.
TEST_F(ContentCheckTest, HitWindowsMatchTheMotionTheEnginePlays) {
  struct Case {
    const char* level;
    const char* movable;  // a linear two-point pass, and eased passes over three and four points
  };
  const Case cases[] = {{"Levels/Level1", "Base"}, {"Levels/Level7", "TowerR"}, {"Levels/Level9", "Nose"}};
  // Both paths are set before the first Load so that levels and the GUIDs they refer to are looked
  // up among the shipped assets.
  Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
  Engine().GetApplication().SetStreamingAssetsPath(testsupport::ShippedAssetsPath() + "/StreamingAssets");
  for (const Case& c : cases) {
    engine::Ref<engine::GameObject> level = engine::Resources::Load<engine::GameObject>(c.level);
    ASSERT_TRUE(level) << c.level;
    engine::Transform* unit = level->GetTransform()->Find(c.movable);
    ASSERT_NE(unit, nullptr) << c.movable;
    auto* authored = unit->GetGameObject()->GetComponent<tapfit::MovableObject>();
    // The prediction is computed from the authored object, which is not stepped itself; the copy
    // made below is the one that moves.
    const tapfit::HitWindow predicted = ContentCheck::HitWindowOf(*authored);

    auto* played = engine::Instantiate(unit->GetGameObject())->GetComponent<tapfit::MovableObject>();
    played->Restart();
    // One cycle takes twice timePathMoving; rounding up makes sure that a last partial frame is
    // counted.
    const int frames = static_cast<int>(std::ceil(2 * played->timePathMoving / ContentCheck::kFrameSeconds));
    int run = 0;
    int longest = 0;
    // Starts far above any real distance, so the first frame replaces it.
    float closest = 1e9f;
    for (int i = 0; i < 2 * frames; ++i) {  // two cycles, so a run across the end of one counts whole
      Step(1, ContentCheck::kFrameSeconds);
      const engine::Vector3 at = played->movingObject->Position();
      // Counts consecutive frames inside the radius and starts again at 0 on a miss: hit, hit,
      // miss, hit gives 1, 2, 0, 1, and the longest run is 2.
      run = played->targetPoint->CheckHitOnSuccess(at) ? run + 1 : 0;
      longest = std::max(longest, run);
      closest = std::min(closest, played->targetPoint->HitDistance(at));
    }
    // Without this, a prediction of 0 would agree with a motion that never hits, and the
    // comparison would prove nothing.
    EXPECT_GT(predicted.longestRun, 0) << c.movable;
    EXPECT_EQ(predicted.longestRun, longest) << c.movable;
    EXPECT_NEAR(predicted.closestDistance, closest, 1e-3f) << c.movable;
    // Removes the copy at once, so it is gone before the next case starts stepping the engine.
    engine::DestroyImmediate(played->GetGameObject());
  }
}

}  // namespace
}  // namespace content_check_test
