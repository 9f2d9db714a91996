/*
 * Runs a statistics manager against settings files written to a temporary folder, then checks the
 * objects it builds, what it logs and what outlives an engine. The fixture writes three settings
 * assets and points the application's data path at them. Create then writes the prefab, loads it
 * through the resource store, instantiates it and calls Initialize, after which a test reads the
 * objects. A parameterised fixture repeats the analytics test under debug and release options. The
 * last test uses neither fixture and runs two engines in turn on one preferences path.
 */
#include "core/statistics/StatisticsManager.h"

#include <memory>
#include <string>

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/statistics/AnalyticsStatistics.h"
#include "core/statistics/CommonStatistics.h"
#include "core/statistics/GameStatistics.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::LogType;
using tapfit::StatisticsManager;

// A statistics manager made from a template whose settings map is `settings` (JSON members).
class StatisticsTest : public testsupport::EngineTest {
 protected:
  // The options go to the base constructor because the engine already exists when this body runs
  // and calls Engine().
  explicit StatisticsTest(engine::EngineOptions options = {}) : EngineTest(options) {
    for (const char* kind : {"Analytics", "Common", "Game"}) {
      folder.Write(std::string("assets/Resources/Statistics/") + kind + ".asset",
                   std::string(R"({"$type": ")") + kind + R"(StatisticsSettings"})");
    }
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  }

  StatisticsManager& Create(const std::string& settings) {
    folder.Write(
        "assets/Resources/Statistics.prefab",
        R"({"$type": "GameObject", "name": "Statistics", "components": [{"$type": "StatisticsManager",
                     "statisticsSettings": {)" +
            settings + "}}]}");
    // The prefab must be on disk before this load. Its name is the path below Resources without
    // the extension, as with "Statistics/Analytics" in the settings.
    engine::Ref<GameObject> prefab = engine::Resources::Load<GameObject>("Statistics");
    StatisticsManager* manager = engine::Instantiate(prefab.Get())->GetComponent<StatisticsManager>();
    manager->Initialize();
    return *manager;
  }

  testsupport::TempFolder folder;
};

TEST_F(StatisticsTest, InitializeMakesTheThreeObjectsWithTheirSettings) {
  StatisticsManager& manager = Create(R"("Analytics": {"$asset": "Statistics/Analytics"},
      "Common": {"$asset": "Statistics/Common"}, "Game": {"$asset": "Statistics/Game"})");

  ASSERT_NE(manager.AnalyticsStats(), nullptr);
  EXPECT_EQ(manager.AnalyticsStats()->Settings(),
            engine::Resources::Load<tapfit::AnalyticsStatisticsSettings>("Statistics/Analytics").Get());
  EXPECT_NE(manager.CommonStats(), nullptr);
  EXPECT_NE(manager.GameStats(), nullptr);
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);
}

TEST_F(StatisticsTest, MissingOrForeignSettingsLeaveTheObjectsWithoutSettings) {
  // Analytics points at an asset of the Common type and Game has no entry at all, so one setting
  // is foreign and one is missing.
  StatisticsManager& manager = Create(R"("Analytics": {"$asset": "Statistics/Common"},
      "Common": {"$asset": "Statistics/Common"})");

  ASSERT_NE(manager.AnalyticsStats(), nullptr);
  EXPECT_EQ(manager.AnalyticsStats()->Settings(), nullptr);
  ASSERT_NE(manager.GameStats(), nullptr);
  EXPECT_EQ(manager.GameStats()->CurrentLevel(), 0);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "StatisticsManager: no settings for Game"));
}

struct BuildCase {
  bool debugBuild;
  bool logged;
};

class AnalyticsBuildTest : public StatisticsTest, public ::testing::WithParamInterface<BuildCase> {
 protected:
  // GetParam() is static in GoogleTest, so it can be read here before the WithParamInterface base
  // is constructed.
  AnalyticsBuildTest() : StatisticsTest(GetParam().debugBuild ? engine::EngineOptions{} : ReleaseBuild()) {}
};

TEST_P(AnalyticsBuildTest, GameEventsAreOnlyNamedInTheDebugLog) {
  StatisticsManager& manager = Create(R"("Analytics": {"$asset": "Statistics/Analytics"})");
  // Drops whatever Create logged, such as warnings for the two kinds without settings, so the
  // total below counts the event alone.
  LogSink().Clear();
  manager.AnalyticsStats()->SendGameEvent("level_up", {});
  EXPECT_EQ(LogSink().Contains(LogType::Info, "Quorvel event: level_up"), GetParam().logged);
  EXPECT_EQ(LogSink().Count(), GetParam().logged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, AnalyticsBuildTest,
                         ::testing::Values(BuildCase{true, true}, BuildCase{false, false}));

// Two runs of the application on one preference file.
TEST(StatisticsPersistenceTest, FirstLaunchAndCurrentLevelSurviveARestart) {
  testsupport::TempFolder folder;
  engine::EngineOptions options;
  options.preferencesPath = folder.Path() / "prefs.db";
  {
    engine::Engine engine(options);
    StatisticsManager::CommonStatistics common;
    StatisticsManager::GameStatistics game;
    EXPECT_TRUE(common.IsFirstLaunch());
    EXPECT_EQ(game.CurrentLevel(), 0);
    common.SetIsFirstLaunch(false);
    game.SetCurrentLevel(7);
    tapfit::CustomPlayerPrefs::Save();
  }
  // The inner scope has destroyed the first engine by now, and its two statistics objects before
  // it, so the two engines never overlap on the preferences path.
  engine::Engine engine(options);
  EXPECT_FALSE(StatisticsManager::CommonStatistics().IsFirstLaunch());
  EXPECT_EQ(StatisticsManager::GameStatistics().CurrentLevel(), 7);
}

}  // namespace
