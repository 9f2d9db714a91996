// The application's lifecycle through the real ApplicationManager: the platform bridge is a recording
// Java runtime whose visibility proxy the tests call back, the wall clock is fixed and moved by hand,
// and game time moves only with the frames the tests step.

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/activity/ZnMemoryWarningManager.h"
#include "core/app/ApplicationManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/GamePrefs.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationState.h"
#include "engine/app/QuitSignals.h"
#include "engine/input/InputState.h"
#include "engine/java/JavaProxy.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/FixedClock.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::DateTime;
using engine::JavaArgs;
using engine::JavaStringArray;
using engine::TimeSpan;
using tapfit::ApplicationManager;
using tapfit::CustomPlayerPrefs;
using tapfit::GamePrefs;
using Lines = std::vector<std::string>;

// A winter day in a zone an hour east of UTC, so local and universal times differ.
DateTime Local(int hour, int minute, int second = 0) {
  return DateTime(2024, 1, 15, hour, minute, second, engine::DateTimeKind::Local);
}

class LifecycleTest : public testsupport::EngineTest {
 protected:
  // Members are initialised before this body runs, so the delegates declared last are ready to
  // subscribe, and the time zone is in force when 11:50 local becomes 10:50 UTC. Creation raises
  // events before Start returns, so subscribing has to come earlier.
  LifecycleTest() {
    Subscribe();
    clock.Set(Local(11, 50).ToUniversalTime());
  }
  // The events are static and outlive the fixture, while the delegates capture this; left
  // registered, they would be called by a later test after their fixture is gone.
  ~LifecycleTest() override { Unsubscribe(); }

  // Adding the component runs the whole creation sequence before this returns, so a test has to
  // set the stored version, the stored timestamp and the clock first.
  ApplicationManager* Start() {
    engine::GameObject* object = engine::GameObject::Create("Application");
    application = object->AddComponent<ApplicationManager>();
    return application;
  }
  void At(int hour, int minute, int second = 0) { clock.Set(Local(hour, minute, second).ToUniversalTime()); }

  // The plug-in reporting the activity's visibility through the proxy the bridge gave it.
  void ReportVisible(bool visible) {
    const auto* registration = java->Last("ZnActivitySetCallbackChangeVisibleState");
    ASSERT_NE(registration, nullptr);
    const auto& proxy = registration->args.at(0).AsProxy();
    const engine::JavaKind parameters[] = {engine::JavaKind::Bool};
    proxy->Invoke("OnCallback", parameters, JavaArgs{visible});
  }

  // Takes one frame itself, which the timing tests have to count. Releasing after the step makes
  // the next call a new press instead of a held key.
  void PressBack() {
    Engine().GetInput().PressKey(engine::KeyCode::Escape);
    Step();
    Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  }
  int Toasts() const {
    int count = 0;
    for (const auto& call : java->Calls())
      count += call.method == "ZnActivityShowToast" && call.args == JavaArgs{"Press Back to exit"};
    return count;
  }
  // The "time" of the last "session_finish", or none.
  std::optional<std::string> SessionFinishTime() const {
    for (auto it = java->Calls().rbegin(); it != java->Calls().rend(); ++it) {
      if (it->method != "ZnAppsflyerLogRichEvent" || it->args.at(0) != engine::JavaValue("session_finish"))
        continue;
      EXPECT_EQ(it->args.at(1), engine::JavaValue(std::int32_t{1}));
      EXPECT_EQ(it->args.at(2), engine::JavaValue(JavaStringArray{"time"}));
      return *it->args.at(3).AsStringArray().at(0);
    }
    return std::nullopt;
  }
  // The tests call the setters with false as the last argument, so a change stays pending here
  // until the application flushes it.
  bool Flushed() { return !Engine().GetPreferences().HasUnflushedChanges(); }

  // POSIX rules count offsets westwards, so CET-1 means one hour ahead of UTC.
  tapfit_test::ScopedTimeZone zone{"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"};
  tapfit_test::FixedClock clock{DateTime::UnixEpoch()};
  testsupport::RecordingJavaRuntime::Scope java;
  ApplicationManager* application = nullptr;
  // What the application's events raised, in order.
  Lines events;
  std::vector<std::pair<bool, TimeSpan>> suspends;
  Lines startedAfter;  // the bridge calls made by the time OnApplicationStarted was raised

 private:
  void Subscribe() {
    ApplicationManager::OnApplicationSuspend.Add(suspend);
    ApplicationManager::OnApplicationVersionChanged.Add(versionChanged);
    ApplicationManager::OnEscapeButtonClicked.Add(escape);
    ApplicationManager::OnApplicationUnload.Add(unload);
    ApplicationManager::OnApplicationMemoryWarning.Add(memoryWarning);
    ApplicationManager::OnApplicationPaused.Add(paused);
    ApplicationManager::OnApplicationStarted.Add(started);
  }
  void Unsubscribe() {
    ApplicationManager::OnApplicationSuspend.Remove(suspend);
    ApplicationManager::OnApplicationVersionChanged.Remove(versionChanged);
    ApplicationManager::OnEscapeButtonClicked.Remove(escape);
    ApplicationManager::OnApplicationUnload.Remove(unload);
    ApplicationManager::OnApplicationMemoryWarning.Remove(memoryWarning);
    ApplicationManager::OnApplicationPaused.Remove(paused);
    ApplicationManager::OnApplicationStarted.Remove(started);
  }

  engine::Delegate<void(bool, TimeSpan)> suspend{[this](bool background, TimeSpan interval) {
    events.push_back(background ? "background" : "foreground");
    suspends.emplace_back(background, interval);
  }};
  engine::Delegate<void()> versionChanged{[this] { events.push_back("version changed"); }};
  engine::Delegate<void()> escape{[this] { events.push_back("escape"); }};
  // Writes without flushing, so a store found flushed after a quit shows that the flush came after
  // this event.
  engine::Delegate<void()> unload{[this] {
    events.push_back("unload");
    CustomPlayerPrefs::SetInt("written on unload", 1, false);
  }};
  engine::Delegate<void()> memoryWarning{[this] { events.push_back("memory warning"); }};
  engine::Delegate<void(bool)> paused{
      [this](bool isPaused) { events.push_back(isPaused ? "paused" : "resumed"); }};
  engine::Delegate<void()> started{[this] {
    events.push_back("started");
    startedAfter = java->Methods();
  }};
};

// startedAfter holds four calls and the final list five, which places session_start after
// OnApplicationStarted.
TEST_F(LifecycleTest, CreationCallsTheBridgeInOrderAndEndsWithSessionStart) {
  Start();

  const Lines setup = {"ZnActivitySetCallbackChangeVisibleState", "ZnAppsflyerSetUserConsent",
                       "ZnAppsflyerInit", "ZnActivitySetDebugEnable"};
  EXPECT_EQ(startedAfter, setup);
  Lines all = setup;
  all.push_back("ZnAppsflyerLogRichEvent");
  ASSERT_EQ(java->Methods(), all);
  EXPECT_EQ(java->Calls()[1].args, JavaArgs{true});
  EXPECT_EQ(java->Calls()[2].args, (JavaArgs{engine::JavaValue::Secret(""), true}));
  EXPECT_EQ(java->Calls()[3].args, JavaArgs{true});
  EXPECT_EQ(java->Calls()[4].args,
            (JavaArgs{"session_start", std::int32_t{1}, JavaStringArray{"af_param_1"}, JavaStringArray{""}}));
}

// With nothing stored there is no "version changed". The timestamp is already written during
// creation, but the foreground report waits for the frame to end, and without an earlier timestamp
// its interval is zero.
TEST_F(LifecycleTest, AFirstRunStoresTheVersionAndReportsTheForegroundAtTheEndOfTheFirstFrame) {
  Start();
  EXPECT_EQ(events, Lines{"started"});
  EXPECT_EQ(CustomPlayerPrefs::GetString(GamePrefs::ApplicationVersion), engine::Application::Version());
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime(GamePrefs::LastBackgroundStateChangeTime), Local(11, 50));

  Step();
  EXPECT_EQ(events, (Lines{"started", "foreground"}));
  EXPECT_EQ(suspends.back().second, TimeSpan::Zero());
}

// The third case shows that the comparison respects case: 1.1a to 1.1A counts as a change. The
// announcement comes before "started", and the current version ends up stored either way.
TEST_F(LifecycleTest, TheStoredVersionDecidesWhetherAnUpdateIsAnnounced) {
  struct Case {
    const char* stored;
    const char* current;
    bool announced;
  };
  const Case cases[] = {{"1.0", "1.1", true}, {"1.1", "1.1", false}, {"1.1a", "1.1A", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " -> " + c.current);
    events.clear();
    CustomPlayerPrefs::SetString(GamePrefs::ApplicationVersion, c.stored, false);
    Engine().GetApplication().SetVersion(c.current);
    Start();
    EXPECT_EQ(events, (c.announced ? Lines{"version changed", "started"} : Lines{"started"}));
    EXPECT_EQ(CustomPlayerPrefs::GetString(GamePrefs::ApplicationVersion), c.current);
    engine::DestroyImmediate(application->GetGameObject());
  }
}

TEST_F(LifecycleTest, BackgroundAndForegroundReportTheTimeSpentInTheOtherState) {
  // The previous run went to the background at 11:00.
  CustomPlayerPrefs::SetDateTime(GamePrefs::LastBackgroundStateChangeTime, Local(11, 0), false);
  Start();
  // 225 frames of a third of a second make 75 s, which session_finish reports as 01:15. The
  // foreground interval runs from the stored 11:00 to the 11:50 start, hence 50 minutes.
  Step(225, 1.0f / 3.0f);  // 75 s of game time
  EXPECT_EQ(suspends, (std::vector<std::pair<bool, TimeSpan>>{{false, TimeSpan::FromMinutes(50)}}));

  // Creation stamped 11:50, so the background report at 12:00 carries 10 minutes. It is raised
  // inside the callback, with no Step needed.
  At(12, 0);
  ReportVisible(false);
  EXPECT_EQ(suspends.back(), (std::make_pair(true, TimeSpan::FromMinutes(10))));
  EXPECT_EQ(SessionFinishTime(), "01:15");

  At(12, 5);
  ReportVisible(true);
  EXPECT_EQ(suspends.size(), 2u);  // not yet: at the end of the frame
  Step();
  EXPECT_EQ(suspends.back(), (std::make_pair(false, TimeSpan::FromMinutes(5))));
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime(GamePrefs::LastBackgroundStateChangeTime), Local(12, 5));

  // Equal reports in a row are each reported; game time goes on across the background.
  At(12, 6);
  // This report stamps 12:06, so the equal one at 12:08 carries 2 minutes. The session time is now
  // 75 s plus one default frame, still 01:15: returning to the foreground did not restart the
  // count.
  ReportVisible(false);
  At(12, 8);
  ReportVisible(false);
  EXPECT_EQ(suspends.back(), (std::make_pair(true, TimeSpan::FromMinutes(2))));
  EXPECT_EQ(SessionFinishTime(), "01:15");
  EXPECT_EQ(events, (Lines{"started", "foreground", "background", "foreground", "background", "background"}));
}

// The plain differences would be minus 70 minutes (11:50 less 13:00) and minus 10 minutes (11:40
// less 11:50); both are reported as zero.
TEST_F(LifecycleTest, AClockSetBackGivesAZeroInterval) {
  // Set back since the previous run, and again after the start-up (11:50).
  CustomPlayerPrefs::SetDateTime(GamePrefs::LastBackgroundStateChangeTime, Local(13, 0), false);
  Start();
  Step();
  At(11, 40);
  ReportVisible(false);
  EXPECT_EQ(suspends,
            (std::vector<std::pair<bool, TimeSpan>>{{false, TimeSpan::Zero()}, {true, TimeSpan::Zero()}}));
}

// A report that arrives while the component is disabled is dropped, not queued: after enabling,
// only the second one appears.
TEST_F(LifecycleTest, AReportReachesTheApplicationOnlyWhileItIsEnabled) {
  Start();
  Step();
  application->SetEnabled(false);
  ReportVisible(false);
  application->SetEnabled(true);
  ReportVisible(false);
  EXPECT_EQ(events, (Lines{"started", "foreground", "background"}));
}

TEST_F(LifecycleTest, ASecondBackWithinTwoSecondsOfGameTimeQuits) {
  Start();
  Step();
  PressBack();  // at 0 s
  EXPECT_EQ(Toasts(), 1);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  // These 89 frames and the one inside PressBack make 90, or 1.5 s at the default step, which is
  // within the window.
  Step(89);
  PressBack();  // at 1.5 s
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Toasts(), 1);
  // The press is announced after the quit request too; the quit itself runs at the end of that frame.
  EXPECT_EQ(events, (Lines{"started", "foreground", "escape", "escape", "unload"}));
}

TEST_F(LifecycleTest, ASecondBackAfterTheWindowShowsTheToastAgainAndReArms) {
  Start();
  Step();
  PressBack();
  // With the press's own frame this makes 150 frames, so the window has closed and the press
  // counts as a first one. The third press follows 31 frames later and quits only because the
  // window now runs from the second press; the first is 3 s back.
  Step(149);  // 2.5 s after the first press
  PressBack();
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Toasts(), 2);
  Step(30);
  PressBack();  // 0.5 s later: armed again
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Toasts(), 2);
}

TEST_F(LifecycleTest, WithGameTimeStoppedTheBackWindowStaysOpen) {
  Start();
  PressBack();
  // No game time passes from here on, so the second press still falls within the window although
  // 600 frames go by.
  engine::Time::SetTimeScale(0.0f);
  Step(600);  // 10 s of real time
  PressBack();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Each stage writes a new value first, so an earlier flush cannot account for a later one.
// Resuming does not flush, which leaves the value 3 pending for the quit to write.
TEST_F(LifecycleTest, MemoryWarningPauseAndQuitFlushThePreferences) {
  Start();
  Step();
  events.clear();
  CustomPlayerPrefs::SetInt("pending", 1, false);
  tapfit::ZnMemoryWarningManager::MemoryWarningCallback();
  EXPECT_TRUE(Flushed());

  CustomPlayerPrefs::SetInt("pending", 2, false);
  Engine().SendApplicationPause(true);
  EXPECT_TRUE(Flushed());
  CustomPlayerPrefs::SetInt("pending", 3, false);
  Engine().SendApplicationPause(false);
  EXPECT_FALSE(Flushed());

  Engine().SendApplicationQuit();
  EXPECT_TRUE(Flushed());  // including what the unload subscriber wrote
  EXPECT_EQ(CustomPlayerPrefs::GetInt("written on unload"), 1);
  EXPECT_EQ(events, (Lines{"memory warning", "paused", "resumed", "unload"}));
}

TEST_F(LifecycleTest, ATerminationSignalQuitsAtTheNextFrameBoundaryWithThePreferencesFlushed) {
  Start();
  Step();
  events.clear();
  // Has to exist before the signal is raised: under the default action, SIGTERM would end the test
  // process.
  engine::QuitSignals quitSignals;
  std::raise(SIGTERM);
  // raise returns only after the handler has run, so the empty list shows that the handler itself
  // does not quit; the next Step does.
  EXPECT_EQ(events, Lines{});
  EXPECT_FALSE(Flushed());  // the start-up's timestamp and version wait for a flush

  Step();
  EXPECT_EQ(events, Lines{"unload"});
  EXPECT_TRUE(Flushed());
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Once the object is destroyed, the warning no longer reaches the application's own event.
// Destroying it raises no unload, and as no frame was stepped there is no foreground report
// either.
TEST_F(LifecycleTest, AWarningAfterTheApplicationIsGoneReachesNothing) {
  Start();
  engine::DestroyImmediate(application->GetGameObject());
  tapfit::ZnMemoryWarningManager::MemoryWarningCallback();
  EXPECT_EQ(events, Lines{"started"});
}

}  // namespace
