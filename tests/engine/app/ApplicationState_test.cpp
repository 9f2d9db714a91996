/*
 * Checks the settings an application starts with and how its setters treat bad input: some values
 * are clamped, others are refused and the old value stays. The settings tests share a fixture that
 * catches log messages in memory, so warnings can be counted.
 */
#include "engine/app/ApplicationState.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace engine {
namespace {

TEST(ApplicationStateTest, StartsAsAPortraitPhoneSizedDesktopRun) {
  ApplicationState app;
  EXPECT_EQ(app.Version(), "0.1.0");
  EXPECT_EQ(app.Platform(), RuntimePlatform::Desktop);
  EXPECT_FALSE(app.IsMobilePlatform());
  EXPECT_EQ(app.ScreenWidth(), 1080);
  EXPECT_EQ(app.ScreenHeight(), 1920);
  EXPECT_EQ(app.TargetFrameRate(), -1);
  EXPECT_EQ(app.VSyncCount(), 1);
  EXPECT_EQ(app.Orientation(), ScreenOrientation::AutoRotation);
  EXPECT_EQ(app.SleepTimeout(), SleepTimeout::SystemSetting);
  EXPECT_TRUE(app.IsFocused());
  EXPECT_FALSE(app.IsQuitRequested());
}

TEST(ApplicationStateTest, PhonesAreMobilePlatforms) {
  ApplicationState app;
  app.SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(app.IsMobilePlatform());
  app.SetPlatform(RuntimePlatform::IOS);
  EXPECT_TRUE(app.IsMobilePlatform());
}

TEST(ApplicationStateTest, FirstQuitRequestKeepsItsExitCode) {
  ApplicationState app;
  app.Quit(3);
  // The later request must not replace the exit code 3 with a 0, which would hide the first reason
  // for quitting.
  app.Quit(0);
  EXPECT_TRUE(app.IsQuitRequested());
  EXPECT_EQ(app.ExitCode(), 3);
}

class ApplicationStateSettings : public ::testing::Test {
 protected:
  // Keeps the expected warnings off the console. TearDown turns it on again for the tests that
  // follow.
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  MemoryLogSink log;
  // Declared after the sink it refers to, so it is destroyed first and never outlives it.
  ScopedLogSink scope{log};
  ApplicationState app;
};

TEST_F(ApplicationStateSettings, SleepTimeoutTakesSecondsOrTheSpecialValues) {
  struct Case {
    int value;
    int reads;
  };
  // The order matters: 0 and -3 are refused and leave the 30 set before them, with one warning
  // each, while the special values -1 and -2 are accepted although they are negative.
  for (Case c : {Case{SleepTimeout::NeverSleep, -1}, Case{30, 30}, Case{0, 30}, Case{-3, 30},
                 Case{SleepTimeout::SystemSetting, -2}}) {
    app.SetSleepTimeout(c.value);
    EXPECT_EQ(app.SleepTimeout(), c.reads) << "after setting " << c.value;
  }
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST_F(ApplicationStateSettings, OutOfRangeValuesAreClampedOrKept) {
  app.SetVSyncCount(-1);
  EXPECT_EQ(app.VSyncCount(), 0);
  app.SetVSyncCount(9);
  EXPECT_EQ(app.VSyncCount(), ApplicationState::MaximumVSyncCount);

  app.SetScreenSize(720, 1280);
  // One bad side refuses the whole size, so the valid height of 500 is not taken either.
  app.SetScreenSize(0, 500);
  EXPECT_EQ(app.ScreenWidth(), 720);
  EXPECT_EQ(app.ScreenHeight(), 1280);

  app.SetDpi(160.0f);
  app.SetDpi(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(app.Dpi(), 160.0f);
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

}  // namespace
}  // namespace engine
