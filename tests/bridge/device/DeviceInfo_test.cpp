/*
 * Tests what the game learns about its device and its own identity. The performance class is
 * computed from hardware facts that the test replaces, the device id is the engine's, and the
 * system version is a field read through the Java runtime. The target settings come from an asset
 * below the data path, which therefore has to be set before they are read.
 */
#include "bridge/device/DeviceInfo.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <vector>

#include "bridge/device/TargetSettings.h"
#include "engine/app/ApplicationState.h"
#include "engine/device/SystemInfo.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

using tapfit::DeviceInfo;
using Class = DeviceInfo::PerformanceClass;

class DeviceInfoTest : public testsupport::EngineTest {};

// The limits are 1400 MHz, 1000 MB and 4 cores, and a value equal to its limit passes. Each of the
// first failing rows misses one limit by a single unit, and the row with 9999 MHz and 3 cores
// shows that plenty of one does not make up for another.
TEST_F(DeviceInfoTest, ThePerformanceClassIsHighOnlyAtOrAboveEveryLimit) {
  struct Case {
    engine::DeviceFacts facts;
    Class expected;
  };
  const std::vector<Case> cases = {
      {{1400, 1000, 4}, Class::High},  {{3200, 16000, 16}, Class::High}, {{1399, 1000, 4}, Class::TooLow},
      {{1400, 999, 4}, Class::TooLow}, {{1400, 1000, 3}, Class::TooLow}, {{9999, 99999, 3}, Class::TooLow},
      {{0, 16000, 16}, Class::TooLow},  // a frequency the machine does not report
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facts.processorFrequencyMHz << " MHz, " << c.facts.systemMemorySizeMB
                                    << " MB, " << c.facts.processorCount << " cores");
    // The facts change within one engine, so the class must be worked out again on each call.
    Engine().Module<engine::SystemInfo>().SetFacts(c.facts);
    EXPECT_EQ(DeviceInfo::CurrentClass(), c.expected);
  }
}

TEST_F(DeviceInfoTest, TheIdIsTheEnginesDeviceId) {
  testsupport::TempFolder data;
  // Set before the id is asked for, which keeps the test away from the machine's own data folder.
  Engine().GetApplication().SetPersistentDataPath(data.PathText());
  EXPECT_EQ(DeviceInfo::UUID(), engine::SystemInfo::DeviceUniqueIdentifier());
  EXPECT_EQ(DeviceInfo::UUID().size(), 32u);
}

TEST_F(DeviceInfoTest, TheSystemVersionIsTheJavaSidesReleaseFieldReadOnEveryCall) {
  // The desktop plug-in reports the kernel's release.
  utsname names{};
  // Fatal on failure, as the structure would then hold no release to compare with.
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(DeviceInfo::OperationSystemVersion(), names.release);

  // Installed only after the desktop check, because from here on it answers in place of the
  // desktop plug-in.
  testsupport::RecordingJavaRuntime::Scope java;
  java->SetField("RELEASE", "13");
  EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "13");
  // Changing the field between two reads shows that the first answer was not cached.
  java->SetField("RELEASE", "14");
  EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "14");
}

TEST_F(DeviceInfoTest, TheShippedTargetSettingsHoldTapfitsIdentity) {
  Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
  using tapfit::TargetSettings;
  EXPECT_TRUE(TargetSettings::DoesInstanceExist());
  EXPECT_EQ(TargetSettings::ApplicationIdentifier(), "com.orvane.tapfit");
  EXPECT_EQ(TargetSettings::ApplicationName(), "tapfit");
  EXPECT_EQ(TargetSettings::ApplicationCompany(), "Orvane");
  // Only the length is checked; 36 characters is the length of a GUID with its hyphens.
  EXPECT_EQ(TargetSettings::EngineProjectId().size(), 36u);
  EXPECT_EQ(TargetSettings::VersionName(), "0.1.0");
  EXPECT_FALSE(LogSink().Contains(engine::LogType::Warning, "TargetSettings"));
}

// The two blocks hold different values under the same names, so reading the wrong one cannot pass.
// The application name is absent from the chosen block and reads as empty instead of failing.
TEST_F(DeviceInfoTest, TargetSettingsAnswerTheAndroidValues) {
  testsupport::TempFolder folder;
  folder.Write("assets/Resources/TargetSettings.asset", R"({"$type": "tapfit::TargetSettings",
      "iosSettings": {"applicationIdentifier": "ios.id", "versionName": "1.0-ios"},
      "androidSettings": {"applicationIdentifier": "android.id", "versionName": "1.0-android"}})");
  Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  EXPECT_EQ(tapfit::TargetSettings::ApplicationIdentifier(), "android.id");
  EXPECT_EQ(tapfit::TargetSettings::VersionName(), "1.0-android");
  EXPECT_EQ(tapfit::TargetSettings::ApplicationName(), "");
}

}  // namespace
