/*
 * Pins down how typed values are laid out in the key-value store and how they are read back. A
 * test writes through CustomPlayerPrefs and inspects the raw entry through PlayerPrefs, or plants
 * a raw entry and reads it through CustomPlayerPrefs, so the stored format and the reader's
 * tolerance are checked apart. The last test swaps in a store on disk and looks at it over a
 * second connection to see what an immediate save commits. Culture, time zone and the current
 * store outlive a single call, so whatever changes them has to put them back.
 */
#include "core/prefs/CustomPlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/prefs/GamePrefs.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Culture.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using tapfit::CustomPlayerPrefs;

enum class Stage { Tutorial, First, Second };
REFLECT_ENUM(Stage, Tutorial, First, Second)

struct Progress {
  std::vector<Stage> levels;
  int currentLevelIndex = 0;
  // The default is not zero, so a member absent from the JSON can be told from one that was reset
  // to 0.
  int untouched = 7;
  REFLECT(Progress, FIELD(levels), FIELD(currentLevelIndex), FIELD(untouched))
};

class CustomPlayerPrefsTest : public testsupport::EngineTest {
 protected:
  // Runs after each test, passed or failed, so the de-DE or en-US culture set by one does not leak
  // into the next.
  ~CustomPlayerPrefsTest() override { engine::Culture::ResetCurrent(); }
};

TEST_F(CustomPlayerPrefsTest, BoolsAreTheIntegersOneAndZero) {
  CustomPlayerPrefs::SetBool("flag", true, false);
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
  PlayerPrefs::SetInt("two", 2);
  // Only the integer 1 reads as true here; being non-zero is not enough.
  EXPECT_FALSE(CustomPlayerPrefs::GetBool("two"));
  EXPECT_TRUE(CustomPlayerPrefs::GetBool("missing", true));
  EXPECT_FALSE(CustomPlayerPrefs::GetBool("missing"));
}

TEST_F(CustomPlayerPrefsTest, DoublesAreG17TextInTheInvariantCultureWhateverTheDeviceLanguage) {
  engine::Culture::SetCurrent("de-DE");
  CustomPlayerPrefs::SetDouble("d", 0.1, false);
  // Seventeen significant digits are enough to bring any double back bit for bit, which is why the
  // read below can be compared with exact equality.
  EXPECT_EQ(PlayerPrefs::GetString("d"), "0.10000000000000001");
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("d"), 0.1);
  // Written by an earlier version with the device's culture: still reads back.
  PlayerPrefs::SetString("old", "0,10000000000000001");
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("old"), 0.1);
  PlayerPrefs::SetString("junk", "not a number");
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("junk", 2.5), 2.5);
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("missing", 1.5), 1.5);
}

TEST_F(CustomPlayerPrefsTest, AGroupedInvariantTextIsNotMisreadAsThousands) {
  engine::Culture::SetCurrent("en-US");
  // In en-US the comma groups thousands. A parser that accepted groups would read this text as 5,
  // so the expected result is the default, -1.
  PlayerPrefs::SetString("grouped", "0,5");
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("grouped", -1), -1);
}

TEST_F(CustomPlayerPrefsTest, DateTimesArePackedIntegersAndKeepTheMomentAcrossTimeZones) {
  const char* previous = std::getenv("TZ");
  // Copied because the setenv below may invalidate the pointer getenv returned; afterwards the
  // pointer is only compared with null.
  const std::string saved = previous ? previous : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const DateTime local(2026, 7, 1, 12, 30, 0, 0, DateTimeKind::Local);
  // Taken while the first zone is in force, since converting a local time depends on the current
  // zone. 12:30 at UTC+2 is 10:30 UTC.
  const std::int64_t utcTicks = local.ToUniversalTime().Ticks();
  CustomPlayerPrefs::SetDateTime(tapfit::GamePrefs::LastBackgroundStateChangeTime, local, false);
  const std::string text = PlayerPrefs::GetString(tapfit::GamePrefs::LastBackgroundStateChangeTime);
  // Stops the test here on an empty text, as front() on an empty string is undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '-');  // the local flag sets the sign bit

  // The stored moment must survive a change of zone between write and read. In July this zone is
  // at UTC-4, so 10:30 UTC reads as 06:30.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  const DateTime read = CustomPlayerPrefs::GetDateTime(tapfit::GamePrefs::LastBackgroundStateChangeTime);
  EXPECT_EQ(read.ToUniversalTime().Ticks(), utcTicks);
  EXPECT_EQ(read.Hour(), 6);  // 12:30 in Berlin summer time is 06:30 in New York
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST_F(CustomPlayerPrefsTest, UnreadableOrMissingDateTimesGiveTheDefault) {
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("missing").Ticks(), CustomPlayerPrefs::DEFAULT_DATE_TIME.Ticks());
  const DateTime fallback(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified);
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("missing", fallback).Ticks(), fallback.Ticks());
  // Starts with valid digits, so a parser that stops at the first bad character would take it for
  // 12.
  PlayerPrefs::SetString("bad", "12ab");
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("bad", fallback).Ticks(), fallback.Ticks());
  PlayerPrefs::SetString("range", "4611686018427387903");  // ticks beyond year 9999
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("range", fallback).Ticks(), fallback.Ticks());
}

TEST_F(CustomPlayerPrefsTest, ObjectsAreCompactJsonAndNoneIsTheEmptyString) {
  Progress progress;
  progress.levels = {Stage::Tutorial, Stage::First, Stage::Second};
  progress.currentLevelIndex = 3;
  // Members are written in the order of the REFLECT list, without spaces, and the enum elements as
  // their integers.
  CustomPlayerPrefs::SetObjectValue("LevelsManagerData", progress, false);
  EXPECT_EQ(PlayerPrefs::GetString("LevelsManagerData"),
            "{\"levels\":[0,1,2],\"currentLevelIndex\":3,\"untouched\":7}");
  const std::optional<Progress> read = CustomPlayerPrefs::GetObjectValue<Progress>("LevelsManagerData");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->levels, progress.levels);
  EXPECT_EQ(read->currentLevelIndex, 3);

  CustomPlayerPrefs::SetObjectValue("none", std::optional<Progress>(), false);
  EXPECT_TRUE(CustomPlayerPrefs::HasKey("none"));
  // A stored none and a missing key both read as an empty optional; only HasKey tells them apart.
  EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Progress>("none"));
  EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Progress>("missing"));
}

TEST_F(CustomPlayerPrefsTest, ExtraMembersAreSkippedAndMissingOnesKeepTheirDefaults) {
  // The unknown member holds an object with an array inside, so skipping it means passing over a
  // whole nested value.
  PlayerPrefs::SetString("p", "{\"currentLevelIndex\":2,\"extra\":{\"x\":[1,2]}}");
  const auto read = CustomPlayerPrefs::GetObjectValue<Progress>("p");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->currentLevelIndex, 2);
  EXPECT_EQ(read->untouched, 7);
  EXPECT_TRUE(read->levels.empty());
}

TEST_F(CustomPlayerPrefsTest, EnumsAreTheirIntegerValue) {
  CustomPlayerPrefs::SetEnumValue("stage", Stage::Second, false);
  EXPECT_EQ(PlayerPrefs::GetInt("stage"), 2);
  EXPECT_EQ(CustomPlayerPrefs::GetEnumValue("stage", Stage::Tutorial), Stage::Second);
  EXPECT_EQ(CustomPlayerPrefs::GetEnumValue("missing", Stage::First), Stage::First);
}

TEST_F(CustomPlayerPrefsTest, DeleteAndSaveImmediatelyReachTheDatabase) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tapfit-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Clears what an interrupted run may have left under the same name.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "prefs.sqlite";
  {
    engine::PreferenceStore store(path);
    PlayerPrefs::SetStore(&store);
    CustomPlayerPrefs::SetString("kept", "yes", true);
    CustomPlayerPrefs::SetString("dropped", "no", true);
    // The key was already committed by the write above, so its absence from the reader shows that
    // the delete itself reached the database.
    CustomPlayerPrefs::DeleteKey("dropped");
    CustomPlayerPrefs::SetString("pending", "later", false);
    // A second connection sees what the flushes committed, before the first store closes.
    engine::PreferenceStore reader(path);
    EXPECT_EQ(reader.GetString("kept"), "yes");
    EXPECT_FALSE(reader.HasKey("dropped"));
    EXPECT_FALSE(reader.HasKey("pending"));
    // PlayerPrefs was given a plain pointer to the local store, so the engine's own store goes
    // back in before the scope ends and that one is destroyed. Both connections are then closed
    // when the folder is removed.
    PlayerPrefs::SetStore(&Engine().GetPreferences());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
