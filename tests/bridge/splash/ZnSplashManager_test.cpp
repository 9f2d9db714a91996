/*
 * Picks the splash image that suits a screen and works out the scale at which it covers that
 * screen. The settings under the data path list the candidate sizes, the manager chooses one by
 * ratio and then by size, and its texture is loaded from the streaming assets. The scale comes
 * from the loaded texture, not from the settings entry. Paths and screen size live in the
 * application object, so a test sets them before it calls GetSplashData; the choice alone can be
 * tested with a plain list.
 */
#include "bridge/splash/ZnSplashManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/splash/ZnSplashSettings.h"
#include "engine/app/ApplicationState.h"
#include "engine/render/TextureManager.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

using tapfit::SplashInfo;
using tapfit::ZnSplashManager;

// Settings come either from the shipped assets or from a temporary folder, while the images are
// the shipped ones in both cases.
class SplashTest : public testsupport::EngineTest {
 protected:
  void UseShippedAssets() {
    const std::string assets = testsupport::ShippedAssetsPath();
    Engine().GetApplication().SetDataPath(assets);
    Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
  }

  // Settings of our own, with the shipped images behind them.
  void UseSettings(std::string_view splashInfos) {
    // The text goes into the JSON unquoted, so it has to be a complete array.
    folder_.Write(
        "assets/Resources/ZnSplashSettings.asset",
        R"({"$type": "tapfit::ZnSplashSettings", "splashInfos": )" + std::string(splashInfos) + "}");
    // Only the data path moves to the temporary folder. The streaming path stays on the shipped
    // assets, or no image would be found.
    Engine().GetApplication().SetDataPath(folder_.PathText() + "/assets");
    Engine().GetApplication().SetStreamingAssetsPath(testsupport::ShippedAssetsPath() + "/StreamingAssets");
  }

  // Takes width before height, the reverse of the vector that the choice receives.
  void SetScreen(int width, int height) { Engine().GetApplication().SetScreenSize(width, height); }

 private:
  testsupport::TempFolder folder_;
};

// Each entry is named after its size, so the expected name in a table row tells exactly which
// entry won.
std::vector<SplashInfo> Entries(std::initializer_list<std::pair<int, int>> sizes) {
  std::vector<SplashInfo> infos;
  for (auto [width, height] : sizes)
    infos.push_back({std::to_string(width) + "x" + std::to_string(height), width, height});
  return infos;
}

// The ratio is compared before the size, and without regard to orientation, so a screen and the
// same screen turned give the same choice.
TEST_F(SplashTest, TheChoiceTakesTheScreensRatioThenTheNearestSizeElseTheNearestRatio) {
  struct Case {
    const char* what;
    engine::Vector2 screen;  // (height, width), as the manager passes it
    std::vector<SplashInfo> infos;
    std::string expected;
  };
  // First row, long side over short: the screen has 2340 / 1080 = 2.1667, the entries 1.7778,
  // 2.1653 and 2.1643. None is close enough to count as equal, so the nearest, 1125x2436, wins.
  const std::vector<Case> cases = {
      {"no ratio within the tolerance: the nearest ratio",
       {2340, 1080},
       Entries({{1080, 1920}, {1125, 2436}, {828, 1792}}),
       "1125x2436"},
      {"two of the screen's ratio: the nearer size",
       {1920, 1080},
       Entries({{720, 1280}, {1080, 1920}}),
       "1080x1920"},
      {"the same, listed the other way", {1920, 1080}, Entries({{1080, 1920}, {720, 1280}}), "1080x1920"},
      {"a landscape screen: the portrait screen's choice",
       {1080, 2340},
       Entries({{1080, 1920}, {1125, 2436}, {828, 1792}}),
       "1125x2436"},
      {"a landscape entry fits a portrait screen of its ratio",
       {2560, 1600},
       Entries({{1080, 1920}, {1920, 1200}}),
       "1920x1200"},
      {"an exact ratio beats a nearer size of another ratio",
       {1280, 720},
       Entries({{768, 1280}, {1080, 1920}}),
       "1080x1920"},
      {"entries without a size never win against real ones",
       {1920, 1080},
       Entries({{0, 0}, {0, 1920}, {720, 1280}}),
       "720x1280"},
      {"only entries without a size: the first, no crash", {1920, 1080}, Entries({{0, 0}}), "0x0"},
  };
  // Each row is copied, so the list handed over is not const and the table stays as written.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZnSplashManager::GetBestFitSplashScreen(c.screen, c.infos).splashName, c.expected);
  }
}

// The log shows the screen as (height, width), the order in which it was passed. An entry with a
// zero side gets a warning even when another one is chosen.
TEST_F(SplashTest, TheChoiceIsLoggedWithTheScreenAndBrokenEntriesAreNamed) {
  std::vector<SplashInfo> infos = Entries({{1080, 1920}, {0, 1920}});
  ZnSplashManager::GetBestFitSplashScreen({1920, 1080}, infos);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "Loaded splash: 1080x1920 : (1920.0, 1080.0)"));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "\"0x1920\" has no size (0 x 1920)"));
}

// There is no fallback image: an empty list throws, whether passed directly or read from the
// settings.
TEST_F(SplashTest, AnEmptyListIsAnIndexError) {
  std::vector<SplashInfo> none;
  EXPECT_THROW(ZnSplashManager::GetBestFitSplashScreen({1920, 1080}, none), std::out_of_range);
  UseSettings("[]");
  SetScreen(1080, 1920);
  EXPECT_THROW(ZnSplashManager::GetSplashData(false), std::out_of_range);
}

// pixelsPerMeter is image pixels per screen pixel, and newResolution is the image size divided by
// it. The smaller of the width and height ratios is used, so the image may overhang the screen but
// leaves no gap.
TEST_F(SplashTest, TheShippedImagesAreChosenAndScaledToCoverTheScreen) {
  struct Case {
    int screenWidth, screenHeight;
    const char* image;
    int imageWidth, imageHeight;
    float pixelsPerMeter;
    engine::Vector2 newResolution;
  };
  // Fourth row: by width, 1125 / 1080 = 1.0417 gives a height of 2338.6, short of 2340. By height,
  // 2436 / 2340 = 1.041026 gives a width of 1080.665, which covers.
  const std::vector<Case> cases = {
      {1080, 1920, "loader_1080x1920", 1080, 1920, 1.0f, {1080, 1920}},
      {720, 1280, "loader_1080x1920", 1080, 1920, 1.5f, {720, 1280}},
      {1920, 1080, "loader_1080x1920", 1080, 1920, 0.5625f, {1920, 3413.333f}},
      {1080, 2340, "loader_1125x2436", 1125, 2436, 1.041026f, {1080.665f, 2340}},
      {2340, 1080, "loader_1125x2436", 1125, 2436, 0.480769f, {2340, 5066.88f}},
      {1242, 2688, "loader_1242x2688", 1242, 2688, 1.0f, {1242, 2688}},
      {1440, 3200, "loader_1125x2436", 1125, 2436, 0.76125f, {1477.833f, 3200}},
      {1536, 2048, "loader_1536x2048", 1536, 2048, 1.0f, {1536, 2048}},
      {2048, 1536, "loader_1536x2048", 1536, 2048, 0.75f, {2048, 2730.667f}},
      {2560, 1600, "loader_2560x1600", 2560, 1600, 1.0f, {2560, 1600}},
      {1280, 800, "loader_1920x1200", 1920, 1200, 1.5f, {1280, 800}},
      {1600, 2560, "loader_2560x1600", 2560, 1600, 0.625f, {4096, 2560}},
  };
  UseShippedAssets();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
    SetScreen(c.screenWidth, c.screenHeight);
    // The flag changes nothing in these results: both values give the same image and scale, and no
    // rotation.
    for (bool landscape : {false, true}) {
      ZnSplashManager::SplashData splash = ZnSplashManager::GetSplashData(landscape);
      ASSERT_TRUE(splash.texture);
      EXPECT_EQ(splash.texture->Name(), c.image);
      EXPECT_EQ(splash.texture->Width(), c.imageWidth);
      EXPECT_EQ(splash.texture->Height(), c.imageHeight);
      EXPECT_FALSE(splash.needRotate);
      EXPECT_NEAR(splash.pixelsPerMeter, c.pixelsPerMeter, 1e-5f);
      EXPECT_NEAR(splash.newResolution.x, c.newResolution.x, 0.01f);
      EXPECT_NEAR(splash.newResolution.y, c.newResolution.y, 0.01f);
      // Covers: one side is the screen's, the other at least as long.
      EXPECT_GE(splash.newResolution.x, c.screenWidth - 0.01f);
      EXPECT_GE(splash.newResolution.y, c.screenHeight - 0.01f);
    }
  }
  // A missing image is logged as an error, so zero errors means each chosen file was found.
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

TEST_F(SplashTest, AShortImageIsFittedByItsHeight) {
  // 1242 / 1080 = 1.15 would leave 2688 / 1.15 = 2337.4 of a 2340 screen uncovered.
  UseSettings(R"([{"splashName": "tall", "width": 1242, "height": 2688}])");
  SetScreen(1080, 2340);
  ZnSplashManager::SplashData splash = ZnSplashManager::GetSplashData(false);
  // The ratio is 1.1487, a little below the 1.15 by width, and 1242 / 1.1487 = 1081.2 overhangs
  // the 1080 screen slightly.
  EXPECT_NEAR(splash.pixelsPerMeter, 2688.0f / 2340.0f, 1e-6f);
  EXPECT_NEAR(splash.newResolution.x, 1081.205f, 0.01f);
  EXPECT_FLOAT_EQ(splash.newResolution.y, 2340.0f);
}

// A missing file does not throw. A placeholder texture takes its place, and the scale follows the
// placeholder's size, not the 700 x 1400 in the settings.
TEST_F(SplashTest, AMissingImageIsLoggedAndScaledAsThePlaceholder) {
  UseSettings(R"([{"splashName": "not shipped", "width": 700, "height": 1400}])");
  SetScreen(1080, 1920);
  ZnSplashManager::SplashData splash = ZnSplashManager::GetSplashData(false);
  ASSERT_TRUE(splash.texture);
  EXPECT_EQ(splash.texture->Width(), engine::TextureManager::PlaceholderSize);
  EXPECT_EQ(splash.texture->Height(), engine::TextureManager::PlaceholderSize);
  // The file name is built from the entry's width and height; its splashName plays no part.
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "Textures/Loader/loader_700x1400.png"));
  // The placeholder is 4 pixels square. Fitted by width it would be only 1080 high, so the height
  // decides, and the square grows to 1920 x 1920.
  EXPECT_NEAR(splash.pixelsPerMeter, 4.0f / 1920.0f, 1e-7f);
  EXPECT_FLOAT_EQ(splash.newResolution.x, 1920.0f);
  EXPECT_FLOAT_EQ(splash.newResolution.y, 1920.0f);
}

}  // namespace
