// The levels manager: which level the saved place gives, how the place survives in "LevelsManagerData",
// advances on continue and wraps around, and what happens to a level when the player moves on.

#include "game/levels/LevelsManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Ref.h"

namespace levels_test {
namespace {

using tapfit::CustomPlayerPrefs;
using tapfit::LevelsManager;
using tapfit::LevelType;
using Lines = std::vector<std::string>;

// Unlike LevelTest, this fixture does not touch Levels() in its constructor, so a test can still
// author a sequence or store a saved place before the manager first loads them.
class LevelsManagerTest : public LevelsFixture {
 protected:
  static std::string Saved() { return CustomPlayerPrefs::GetString(LevelsManager::LevelsManagerDataKey); }
  // The levels 1 and 2 are the stored numbers of Level2 and Level3, because kinds are numbered
  // from 0. The text therefore fits only a test that authors exactly that sequence.
  static std::string SavedAt(int index) {
    return R"({"levels":[1,2],"currentLevelIndex":)" + std::to_string(index) + "}";
  }
  // Every object of the level in play placed, and the level's end heard.
  void Complete() {
    // The counter moves only if the test has subscribed to LevelCompleted and raises it; otherwise
    // the wait below runs out. Comparing with the earlier value lets it work round after round.
    const int before = completed;
    while (Current()->CurrentObjectIndex() < static_cast<int>(Current()->movableObjects.size()))
      Place();
    ASSERT_TRUE(StepUntil([&] { return completed > before; }));
  }
  Lines LevelStarts() const {
    Lines starts;
    for (const std::string& line : Analytics()) {
      if (line.starts_with("level_start")) starts.push_back(line);
    }
    return starts;
  }
  // Levels are children of the manager, and a disposed one is still counted until the frame ends,
  // so step before checking.
  int LevelObjects() { return Levels()->GetTransform()->ChildCount(); }

  int completed = 0;
};

// The manager is created on the first request, and loading already writes the default place. No
// level exists until StartNextLevel is called.
TEST_F(LevelsManagerTest, FirstLaunchSavesTheAuthoredSequenceAndPlaysItsFirstKind) {
  // This has to come before the first Levels() call, which creates the key.
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(LevelsManager::LevelsManagerDataKey));
  LevelsManager* manager = Levels();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Levels(), manager);
  EXPECT_EQ(game->GetTransform()->ChildCount(), 1) << "made once, under the game manager";
  EXPECT_EQ(Saved(), R"({"levels":[0,1,2],"currentLevelIndex":0})");
  EXPECT_EQ(manager->CurrentLevel(), nullptr);

  manager->StartNextLevel();
  tapfit::Level* level = manager->CurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetGameObject()->Name(), "Tower(Clone)");
  EXPECT_EQ(level->GetTransform()->Parent(), manager->GetTransform());
  // The start event is sent in the level's first frame, not by StartNextLevel.
  Step();
  EXPECT_EQ(LevelStarts(), (Lines{"level_start level_number=1 attempt=1"}));
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

// One row: the sequence the game is authored with, the text found in the preferences, and the kind
// that must be played as a result.
struct SavedPlace {
  const char* name;
  std::vector<std::string> authored;
  const char* stored;
  LevelType played;
  const char* savedAfterLoad;  // nullptr: as stored
  const char* logged;          // nullptr: nothing of note
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const SavedPlace& c, std::ostream* out) {
  *out << c.name;
}

class SavedPlaceTest : public LevelsManagerTest, public ::testing::WithParamInterface<SavedPlace> {};

// The kind played is the authored sequence's entry at the stored index modulo its length. The
// sequence in the stored text has no say.
TEST_P(SavedPlaceTest, GivesTheLevelAtThePlaceModuloTheAuthoredSequence) {
  const SavedPlace& c = GetParam();
  // Both the sequence and the stored text must be in place before Levels() is first called, since
  // that call loads them.
  AuthorSequence(c.authored);
  CustomPlayerPrefs::SetString(LevelsManager::LevelsManagerDataKey, c.stored, false);
  Levels()->StartNextLevel();
  Step();
  // CurrentLevelIndex gives the number of the kind played, not the place in the sequence: with
  // index 4 of three levels it is 1, for Level2. The analytics number is one higher.
  EXPECT_EQ(Levels()->CurrentLevelIndex(), static_cast<int>(c.played));
  EXPECT_EQ(
      LevelStarts(),
      (Lines{"level_start level_number=" + std::to_string(static_cast<int>(c.played) + 1) + " attempt=1"}));
  EXPECT_EQ(Saved(), c.savedAfterLoad ? c.savedAfterLoad : c.stored);
  if (c.logged) {
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
}

// Index 4 of three levels gives 4 mod 3 = 1, Level2; index 3 of two gives 1, Level7. Text that
// does not read is replaced at load, while a negative index plays the first level and leaves the
// stored text as it was.
INSTANTIATE_TEST_SUITE_P(Stored, SavedPlaceTest,
                         ::testing::Values(SavedPlace{"PastTheEndWraps",
                                                      {"Level1", "Level2", "Level3"},
                                                      R"({"levels":[0,1,2],"currentLevelIndex":4})",
                                                      LevelType::Level2,
                                                      nullptr,
                                                      nullptr},
                                           SavedPlace{"ChangedSequenceKeepsTheIndex",
                                                      {"Level3", "Level7"},
                                                      R"({"levels":[0,1,2,3],"currentLevelIndex":3})",
                                                      LevelType::Level7,
                                                      nullptr,
                                                      nullptr},
                                           SavedPlace{"UnknownMembersAreSkipped",
                                                      {"Level1", "Level2", "Level3"},
                                                      R"({"currentLevelIndex":2,"best":7})",
                                                      LevelType::Level3,
                                                      nullptr,
                                                      nullptr},
                                           SavedPlace{"CorruptTextStartsOver",
                                                      {"Level1", "Level2", "Level3"},
                                                      R"({"levels":[0,1,)",
                                                      LevelType::Level1,
                                                      R"({"levels":[0,1,2],"currentLevelIndex":0})",
                                                      "LevelsManagerData\" does not read"},
                                           SavedPlace{"WrongKindOfValueStartsOver",
                                                      {"Level1", "Level2", "Level3"},
                                                      "[1,2]",
                                                      LevelType::Level1,
                                                      R"({"levels":[0,1,2],"currentLevelIndex":0})",
                                                      "LevelsManagerData\" does not read"},
                                           SavedPlace{"NegativeIndexStartsOver",
                                                      {"Level2", "Level1"},
                                                      R"({"levels":[1,0],"currentLevelIndex":-3})",
                                                      LevelType::Level2,
                                                      nullptr,
                                                      "is negative"}),
                         [](const auto& info) { return std::string(info.param.name); });

// At load the authored sequence replaces the stored 8, 8, 8 in memory, and the text changes with
// the next save. Level3 and Level7 are stored as 2 and 6.
TEST_F(LevelsManagerTest, ChangedSequenceReplacesTheStoredOneAtLoadAndInTheNextSave) {
  AuthorSequence({"Level3", "Level7"});
  CustomPlayerPrefs::SetString(LevelsManager::LevelsManagerDataKey,
                               R"({"levels":[8,8,8],"currentLevelIndex":1})", false);
  EXPECT_EQ(Levels()->SavedProgress().levels, (std::vector<LevelType>{LevelType::Level3, LevelType::Level7}));
  // No level has been started, yet finishing still advances the place from 1 to 2. The index is
  // saved unwrapped, although the sequence has only two entries.
  Levels()->FinishLevel();
  EXPECT_EQ(Saved(), R"({"levels":[2,6],"currentLevelIndex":2})");
}

// Three rounds over two kinds pass the end once: saved places 1, 2 and 3 lead to Level3, Level2
// and Level3, after the first Level2.
TEST_F(LevelsManagerTest, ContinuingDisposesOfTheLevelSavesThePlaceAndWrapsAround) {
  AuthorSequence({"Level2", "Level3"});
  Levels()->LevelCompleted.Add([this] { ++completed; });
  Levels()->StartNextLevel();
  Step();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    Complete();
    // The reference does not keep the level alive; it tests false once the level is destroyed,
    // which makes the moment of destruction visible.
    const engine::Ref<tapfit::Level> finished(Current());
    Levels()->FinishLevel();
    EXPECT_EQ(Current(), nullptr) << "absent at once";
    EXPECT_EQ(Saved(), SavedAt(round));
    // Starting the next level in the same frame is allowed: the old one is no longer current, even
    // though its object still exists.
    Levels()->StartNextLevel();
    EXPECT_TRUE(finished) << "destroyed only at the end of the frame";
    Step();
    EXPECT_FALSE(finished);
    EXPECT_EQ(LevelObjects(), 1);
  }
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(LevelStarts(),
            (Lines{"level_start level_number=2 attempt=1", "level_start level_number=3 attempt=1",
                   "level_start level_number=2 attempt=1", "level_start level_number=3 attempt=1"}));
}

// StartLevel plays a given kind without consulting or moving the saved place, so the
// StartNextLevel that follows returns to index 0.
TEST_F(LevelsManagerTest, StartLevelReplacesTheLevelInPlayAndLeavesThePlace) {
  Levels()->StartNextLevel();
  Step();
  const engine::Ref<tapfit::Level> first(Current());
  Levels()->StartLevel(LevelType::Level7);
  Levels()->StartLevel(LevelType::Level7);  // the one in between goes too
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(LevelObjects(), 1);
  // Level7 is kind number 6, though it is not in the authored sequence at all.
  EXPECT_EQ(Levels()->CurrentLevelIndex(), 6);
  EXPECT_EQ(LevelStarts().back(), "level_start level_number=7 attempt=1");
  EXPECT_EQ(Saved(), R"({"levels":[0,1,2],"currentLevelIndex":0})");

  // The leftover level is logged and replaced, so one level object remains after the step.
  Levels()->StartNextLevel();  // with a level still in play
  Step();
  EXPECT_EQ(LevelObjects(), 1);
  EXPECT_EQ(Levels()->CurrentLevelIndex(), 0);
  EXPECT_TRUE(Logged("a level is still in play"));
}

// Each failure ends in a log line and no current level. The four are an empty sequence noticed at
// load, the same at start, a kind without a template, and a template without a Level.
TEST_F(LevelsManagerTest, MissingContentIsLoggedAndStartsNothing) {
  AuthorSequence({});
  Levels()->StartNextLevel();
  EXPECT_TRUE(Logged("the authored level sequence is empty"));
  EXPECT_TRUE(Logged("StartNextLevel: the level sequence is empty"));
  Levels()->StartLevel(LevelType::Level5);
  EXPECT_TRUE(Logged("no template for Level5"));
  Levels()->StartLevel(LevelType::Level8);
  EXPECT_TRUE(Logged("the template of Level8 has no Level on its root"));
  Step();
  EXPECT_EQ(Current(), nullptr);
  // The template of Level8 does exist, so this also checks that no object made from it is left
  // under the manager.
  EXPECT_EQ(LevelObjects(), 0);
  EXPECT_TRUE(Analytics().empty());
}

}  // namespace
}  // namespace levels_test
