/*
 * Checks how a notification gets from its builder to Java, and what the desktop plug-in then does
 * with it. The builder tests run without a fixture. NotificationsToJavaTest records the Java calls
 * so that their arguments can be compared position by position, while the tests directly on
 * NotificationsTest let the calls reach the desktop plug-in and read its log and its kept list.
 * Settings have to be written before Init, and Init has to come before scheduling, for the icon
 * and the colours to be sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/notifications/NotificationDataBuilder.h"
#include "bridge/notifications/ZnNotificationManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/java/desktop/DesktopNotifications.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ScopedCulture.h"
#include "support/TempFolder.h"

namespace {

using engine::DateTime;
using engine::JavaArgs;
using engine::JavaValue;
using tapfit::NotificationData;
using tapfit::NotificationDataBuilder;
using tapfit::ZnNotificationManager;

constexpr const char* kNotificationClass = "com.orvane.ZnNotificationManager.ZnNotificationManager";

TEST(NotificationDataBuilderTest, AKeyAnIdAndATitleAreRequiredInThatOrder) {
  struct Case {
    std::function<void(NotificationDataBuilder&)> set;
    const char* missing;
  };
  // Build names the first gap in the order key, id, title. The second row lacks both id and title
  // and must report Id; the first lacks all three and must report Key.
  const std::vector<Case> cases = {
      {[](NotificationDataBuilder&) {}, "Key"},
      {[](NotificationDataBuilder& b) { b.SetKey("k").SetDescription("d"); }, "Id"},
      {[](NotificationDataBuilder& b) { b.SetId("1").SetTitle("t"); }, "Key"},
      {[](NotificationDataBuilder& b) { b.SetKey("k").SetId("1"); }, "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    NotificationDataBuilder builder;
    c.set(builder);
    // ADD_FAILURE is reached only if Build returns. An error of another type is not caught here
    // and fails the test through GoogleTest.
    try {
      builder.Build();
      ADD_FAILURE() << "built without " << c.missing;
    } catch (const engine::ArgumentNullError& error) {
      EXPECT_EQ(error.ParamName(), c.missing);
    }
  }
}

TEST(NotificationDataBuilderTest, ABuiltNotificationHasTheDefaultsAndIgnoresLaterBuilderCalls) {
  NotificationDataBuilder builder;
  // An empty text is a value, not a missing one.
  const NotificationData data = builder.SetKey("").SetId("1").SetTitle("Come back").Build();
  EXPECT_EQ(data.Key(), "");
  EXPECT_EQ(data.DaysRepeat(), 1);
  EXPECT_EQ(data.Description(), std::nullopt);
  EXPECT_EQ(data.FireDate(), DateTime::MinValue());
  EXPECT_EQ(data.CustomViewFactoryClassName(), std::nullopt);

  // The builder still holds the key and id of the first Build, so the second one passes its checks
  // with just these fields changed.
  builder.SetTitle("Changed").SetDaysRepeat(7).SetFireDate(DateTime(2024, 1, 2));
  EXPECT_EQ(data.Title(), "Come back");
  EXPECT_EQ(data.DaysRepeat(), 1);
  const NotificationData next = builder.Build();
  EXPECT_EQ(next.Title(), "Changed");
  EXPECT_EQ(next.DaysRepeat(), 7);
}

TEST(ZnNotificationManagerTest, ColoursBecomeAndroidColourInts) {
  struct Case {
    engine::Color32 color;
    std::uint32_t argb;
  };
  // Color32 lists red, green, blue, alpha, but the result has alpha in the top byte: {0x12, 0x34,
  // 0x56, 0x78} becomes 0x78123456.
  for (const Case& c : {Case{{0, 0, 0, 255}, 0xFF000000u}, Case{{255, 0, 0, 255}, 0xFFFF0000u},
                        Case{{0x12, 0x34, 0x56, 0x78}, 0x78123456u}, Case{{0, 0, 0, 0}, 0u}}) {
    EXPECT_EQ(static_cast<std::uint32_t>(ZnNotificationManager::ToArgb(c.color)), c.argb);
  }
  EXPECT_LT(ZnNotificationManager::ToArgb({0, 0, 0, 255}), 0);  // opaque black is negative as an int
}

// Points the engine's data path into a temporary folder, so the settings that Init finds are those
// a test has written there, or none. The members are built before the constructor body runs, so
// the folder already has its path.
class NotificationsTest : public testsupport::EngineTest {
 protected:
  NotificationsTest() { Engine().GetApplication().SetDataPath(folder.PathText() + "/assets"); }

  // The fields are spliced in after an existing member, so the text must be empty or begin with a
  // comma.
  void WriteSettings(const std::string& fields) {
    // The asset's name differs from its file name: settings refer to it as Images/bell, and Java
    // must receive notification_bell.
    folder.Write("assets/Resources/Images/bell.asset",
                 R"({"$type": "Material", "name": "notification_bell"})");
    folder.Write(
        "assets/Resources/ZnNotificationSettings.asset",
        R"({"$type": "tapfit::ZnNotificationSettings", "name": "ZnNotificationSettings")" + fields + "}");
  }

  testsupport::TempFolder folder;
  // The fire date travels as text in the current culture, so the expected strings need a fixed
  // one.
  tapfit_test::ScopedCulture culture{"en-US"};
};

class NotificationsToJavaTest : public NotificationsTest {
 protected:
  testsupport::RecordingJavaRuntime::Scope java;
};

TEST_F(NotificationsToJavaTest, BeforeInitANotificationGoesWithoutImagesAndWithColourZero) {
  ZnNotificationManager::ScheduleLocalNotification("daily", "1", "Come back", "Your level waits",
                                                   DateTime(2024, 1, 2, 10, 0, 0), 1);
  ASSERT_EQ(java->Calls().size(), 1u);
  EXPECT_EQ(java->Calls()[0].className, kNotificationClass);
  EXPECT_EQ(java->Calls()[0].method, "ZnNotificationScheduleLocalNotification");
  // The order is key, id, three image names, title and its colour, description and its colour,
  // fire date, days between repeats, view factory class. The desktop plug-in takes its arguments
  // in the same order.
  EXPECT_EQ(java->Calls()[0].args, (JavaArgs{"daily", "1", nullptr, nullptr, nullptr, "Come back",
                                             std::int32_t{0}, "Your level waits", std::int32_t{0},
                                             "1/2/2024 10:00:00 AM", std::int32_t{1}, nullptr}));
}

TEST_F(NotificationsToJavaTest, InitReadsTheLooksThatEveryNotificationThenCarries) {
  WriteSettings(R"(, "notificationIconTexture": {"$asset": "Images/bell"},
      "titleColor": {"r": 255, "g": 0, "b": 0, "a": 255}, "descriptionColor": {"r": 0, "g": 0, "b": 255, "a": 128})");
  ZnNotificationManager::Init();
  const NotificationData data = NotificationDataBuilder()
                                    .SetKey("daily")
                                    .SetId("2")
                                    .SetTitle("Streak")
                                    .SetFireDate(DateTime(2024, 12, 31, 23, 59, 59))
                                    .SetDaysRepeat(0)
                                    .SetCustomViewFactoryClassName("com.orvane.View")
                                    .Build();
  ZnNotificationManager::ScheduleLocalNotification(data);
  ZnNotificationManager::CancelAllLocalNotification("daily");

  ASSERT_EQ(java->Methods(),
            (std::vector<std::string>{"ZnNotificationInit", "ZnNotificationScheduleLocalNotification",
                                      "ZnNotificationCancelAllLocalNotificationWithKey"}));
  EXPECT_TRUE(java->Calls()[0].args.empty());
  // Opaque red gives 0xFFFF0000, and blue with alpha 128 gives 0x800000FF; both have the top bit
  // set, hence the casts to a signed int. The description was not set and goes as null, whereas a
  // repeat of 0 goes as 0.
  EXPECT_EQ(java->Calls()[1].args,
            (JavaArgs{"daily", "2", "notification_bell", nullptr, nullptr, "Streak",
                      static_cast<std::int32_t>(0xFFFF0000u), nullptr, static_cast<std::int32_t>(0x800000FFu),
                      "12/31/2024 11:59:59 PM", std::int32_t{0}, "com.orvane.View"}));
  EXPECT_EQ(java->Calls()[2].args, (JavaArgs{"daily"}));
}

TEST_F(NotificationsToJavaTest, TheFireDateFollowsTheCurrentCulture) {
  tapfit_test::ScopedCulture german("de-DE");
  ZnNotificationManager::ScheduleLocalNotification("k", "1", "t", "d", DateTime(2024, 1, 2, 10, 0, 0), 1);
  // Argument 9 is the fire date. The inner scope replaces the fixture's en-US until the test ends.
  EXPECT_EQ(java->Calls()[0].args[9], JavaValue("02.01.2024 10:00:00"));
}

// What the desktop plug-in does with them: logs each with its fire time and keeps it until cancelled.
TEST_F(NotificationsTest, TheDesktopPluginLogsAndKeepsWhatIsScheduledUntilItsKeyIsCancelled) {
  // No settings asset was written here, so Init also has to cope without one.
  ZnNotificationManager::Init();
  ZnNotificationManager::ScheduleLocalNotification("daily", "1", "Come back", "Your level waits",
                                                   DateTime(2024, 1, 2, 10, 0, 0), 1);
  ZnNotificationManager::ScheduleLocalNotification("daily", "1", "Come back now", "", DateTime(2024, 1, 3),
                                                   2);
  ZnNotificationManager::ScheduleLocalNotification("weekly", "9", "Week", "", DateTime(2024, 1, 8), 7);
  EXPECT_TRUE(
      LogSink().Contains(engine::LogType::Info,
                         "notification \"Come back\" (daily/1) scheduled at 2024-01-02 10:00:00, every day"));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "at 2024-01-08 00:00:00, every 7 days"));

  // The same key and id replace the one kept.
  auto kept = engine::DesktopNotifications::Kept();
  // Three were scheduled, but the second daily/1 took the place of the first, so its title and
  // date are the ones found.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].title, "Come back now");
  EXPECT_EQ(kept[0].fireDate, "1/3/2024 12:00:00 AM");
  EXPECT_EQ(kept[1].key, "weekly");

  ZnNotificationManager::CancelAllLocalNotification("weekly");
  // The variable holds what the earlier call returned, so the list has to be read again after the
  // cancellation.
  kept = engine::DesktopNotifications::Kept();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].key, "daily");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "notifications with key \"weekly\" cancelled: 1"));
  // Empties the plug-in's kept list, so that nothing scheduled here shows up in a later test.
  engine::DesktopNotifications::Forget();
}

TEST_F(NotificationsTest, AFireDateTheDesktopCannotReadIsLoggedAsGiven) {
  // Goes to the plug-in directly: the manager takes a DateTime and so cannot produce a text like
  // this one.
  engine::DesktopNotifications::Schedule(
      JavaArgs{"k", "1", nullptr, nullptr, nullptr, "t", 0, nullptr, 0, "next tuesday", 1, nullptr});
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "at an unreadable time \"next tuesday\""));
  engine::DesktopNotifications::Forget();
}

}  // namespace
