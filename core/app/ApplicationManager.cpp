/*
 * Runs the application's start-up and then passes engine callbacks on to the rest of the game.
 * Awake sets up the platform services and frame settings, creates the preloaded managers, and goes
 * on to StartApplication, which creates the postloaded ones and announces the start. A manager
 * that cannot be created stops this chain, and the later start events are not raised. Afterwards
 * the frame callbacks drive the Updater, while pause, quit, memory and background changes save
 * preferences or raise events.
 */
#include "core/app/ApplicationManager.h"

#include <string>

#include "bridge/activity/ZnActivity.h"
#include "bridge/activity/ZnApplicationStateRegister.h"
#include "bridge/activity/ZnMemoryWarningManager.h"
#include "bridge/activity/ZnSystemPopupManager.h"
#include "bridge/appsflyer/ZnAppsflyerManager.h"
#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "core/lifecycle/IInitializable.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/GamePrefs.h"
#include "core/scheduler/Scheduler.h"
#include "core/singletons/Singleton.h"
#include "core/statistics/AnalyticsEvents.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "foundation/debug/CustomDebug.h"
#include "util/text/FormatUtils.h"

namespace tapfit {

namespace {

constexpr int kTargetFrameRate = 60;

std::string TypeName(AlwaysExistingManagerType type) {
  return engine::EnumName(type);
}

}  // namespace

void ApplicationManager::Awake() {
  SingletonBehaviour<ApplicationManager>::Awake();
  ZnApplicationStateRegister::Initialize();
  ZnMemoryWarningManager::RegisterMemoryWarning({this, &ApplicationManager::MemoryWarningCallback});
  ZnAppsflyerManager::SetUserConsent(true);
  ZnAppsflyerManager::Initialize();
  ZnActivity::SetDebugEnable(CustomDebug::Enable());
  ApplyFrameSettings();
  // On failure the managers created so far stay, but neither the loaded event nor the rest of the
  // start-up follows.
  if (!CreateManagers(preloadedManagerTypes)) return;
  OnApplicationLoaded.Raise();
  ZnSystemPopupManager::Initialize(nullptr);
  StartApplication();
}

void ApplicationManager::StartApplication() {
  if (!CreateManagers(postloadedManagerTypes)) return;
  // Launch counts as a return to the foreground. Its event waits for the end of the frame, so
  // listeners get it after OnApplicationStarted, although this call comes first.
  CheckSuspendEvent(false);
  CheckApplicationVersion();
  ContentStorage::Instance().InitializatePools();
  // Before the raise, so a listener already sees a started application.
  startupState = StartupState::Started;
  OnApplicationStarted.Raise();
  LogSessionStartEvent();
}

void ApplicationManager::ApplyFrameSettings() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  // Off, so the target rate governs.
  engine::QualitySettings::SetVSyncCount(0);
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// Follows the list order and initialises each manager before creating the next, so a manager's
// Initialize can count on the ones listed before it but not on those after. An empty list
// succeeds.
bool ApplicationManager::CreateManagers(const ManagerTypes& managerTypes) {
  for (AlwaysExistingManagerType type : managerTypes) {
    if (!CreateManager(type)) return false;
  }
  return true;
}

bool ApplicationManager::CreateManager(AlwaysExistingManagerType type) {
  // Looks at both lists together, since loadedManagers is filled by the preloaded and the
  // postloaded pass; a type in each of them stops the start-up as well.
  if (loadedManagers.contains(type)) {
    ReportBrokenEditorData(type, "is listed more than once");
    return false;
  }
  const engine::Ref<engine::GameObject> prefab = ContentStorage::Instance().PrefabByType(type);
  if (!prefab) {
    ReportBrokenEditorData(type, "has no template in the content storage");
    return false;
  }
  // The manager's own creation handler runs here and registers its singleton instance.
  engine::GameObject* manager = ObjectCreator::CreateObject(prefab, GetTransform(), false, true);
  IInitializable* initializable = manager ? manager->GetComponent<IInitializable>() : nullptr;
  if (!initializable) {
    ReportBrokenEditorData(type, "has a template without an initialisable component");
    // Not left half set up in the scene.
    if (manager) engine::Destroy(manager);
    return false;
  }
  initializable->Initialize();
  // Recorded only after Initialize has returned, so an entry stands for a manager that is set up.
  loadedManagers.emplace(type, manager);
  return true;
}

void ApplicationManager::ReportBrokenEditorData(AlwaysExistingManagerType type, std::string_view problem) {
  startupState = StartupState::Stopped;
  // Reads, for a type named X, "manager X is listed more than once"; the callers' `problem` texts
  // are worded to continue that sentence.
  startupStopReason = "manager " + TypeName(type) + " " + std::string(problem);
  const std::string message = "ApplicationManager: " + startupStopReason + "; start-up stopped";
  if (CustomDebug::Enable()) {
    CustomDebug::LogError(message, this);
  } else {
    engine::Log::Error(message, this);
  }
}

// Enabled right after creation, so the start-up CheckSuspendEvent(false) precedes every report.
void ApplicationManager::OnEnable() {
  ZnApplicationStateRegister::OnApplicationEnteredBackground.Add(
      {this, &ApplicationManager::ZnApplicationStateRegister_OnApplicationEnteredBackground});
}

void ApplicationManager::OnDisable() {
  ZnApplicationStateRegister::OnApplicationEnteredBackground.Remove(
      {this, &ApplicationManager::ZnApplicationStateRegister_OnApplicationEnteredBackground});
}

// The memory-warning service outlives this component; a warning after its destruction must not call it.
void ApplicationManager::OnDestroy() {
  SingletonBehaviour<ApplicationManager>::OnDestroy();
  ZnMemoryWarningManager::UnregisterMemoryWarning({this, &ApplicationManager::MemoryWarningCallback});
}

void ApplicationManager::Update() {
  UpdaterInstance().CustomUpdate(engine::Time::DeltaTime());
  // After the dispatch, so every receiver has seen this frame first.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClickEscapeButton();
}

void ApplicationManager::FixedUpdate() {
  UpdaterInstance().CustomFixedUpdate(engine::Time::FixedDeltaTime());
}

void ApplicationManager::LateUpdate() {
  UpdaterInstance().CustomLateUpdate(engine::Time::DeltaTime());
}

void ApplicationManager::OnApplicationPause(bool isPaused) {
  // A paused mobile application can be ended by the system without a quit callback, so this may be
  // the last chance to save. A resume skips the save and only raises the event.
  if (isPaused) CustomPlayerPrefs::Save();
  OnApplicationPaused.Raise(isPaused);
}

void ApplicationManager::OnApplicationQuit() {
  // Raised before the save, so preferences that listeners change while unloading are still
  // written.
  OnApplicationUnload.Raise();
  CustomPlayerPrefs::Save();
}

void ApplicationManager::MemoryWarningCallback() {
  // Listeners come first here too, and what they change in the preferences goes into the save.
  OnApplicationMemoryWarning.Raise();
  CustomPlayerPrefs::Save();
}

void ApplicationManager::ZnApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground) {
  CheckSuspendEvent(isEnteredBackground);
}

// Measures the time spent in the state that is ending. Started at 10:00, sent to the background at
// 10:20 and back at 10:25, it raises true with 20 minutes and then false with 5 minutes.
void ApplicationManager::CheckSuspendEvent(bool isEnteredBackground) {
  // Taken once and used both as the end of this interval and as the stored start of the next, so
  // no time falls between them.
  const engine::DateTime now = engine::DateTime::Now();
  engine::TimeSpan interval = now - LastBackgroundStateChangeTime();
  // A clock set back between two changes.
  if (interval < engine::TimeSpan::Zero()) interval = engine::TimeSpan::Zero();
  if (isEnteredBackground) {
    LogSessionFinishEvent();
    OnApplicationSuspend.Raise(true, interval);
  } else {
    StartCoroutine(RaiseForegroundSuspendAtEndOfFrame(interval));
  }
  // Before the deferred raise: the interval is already measured.
  SetLastBackgroundStateChangeTime(now);
}

// The interval is taken by value because the coroutine resumes after CheckSuspendEvent has
// returned.
engine::Coroutine ApplicationManager::RaiseForegroundSuspendAtEndOfFrame(engine::TimeSpan interval) {
  co_await engine::WaitForEndOfFrame();
  OnApplicationSuspend.Raise(false, interval);
}

engine::DateTime ApplicationManager::LastBackgroundStateChangeTime() const {
  // With nothing stored, the default is a Now() taken after the caller's own, so the difference is
  // zero or slightly negative and the caller makes it zero.
  return CustomPlayerPrefs::GetDateTime(GamePrefs::LastBackgroundStateChangeTime, engine::DateTime::Now());
}

void ApplicationManager::SetLastBackgroundStateChangeTime(const engine::DateTime& value) {
  CustomPlayerPrefs::SetDateTime(GamePrefs::LastBackgroundStateChangeTime, value, false);
}

void ApplicationManager::CheckApplicationVersion() {
  const std::string stored = CustomPlayerPrefs::GetString(GamePrefs::ApplicationVersion);
  const std::string& current = engine::Application::Version();
  // A first launch only records the version; there is no earlier one to have changed from.
  if (stored.empty()) {
    CustomPlayerPrefs::SetString(GamePrefs::ApplicationVersion, current, false);
    return;
  }
  if (current == stored) return;
  // Any difference counts, a lower version too. The new value is stored before the raise, so a
  // listener that reads the preference finds the current version.
  CustomPlayerPrefs::SetString(GamePrefs::ApplicationVersion, current, false);
  OnApplicationVersionChanged.Raise();
}

// The first press arms the quit and shows the toast; a second press before DisarmQuit runs asks
// the application to quit. After DisarmQuit the next press counts as a first one again.
void ApplicationManager::ClickEscapeButton() {
  if (shouldQuitApp) {
    engine::Application::Quit();
  } else {
    shouldQuitApp = true;
    ZnActivity::ShowToast(std::string(ExitMessage));
    Scheduler* scheduler = Scheduler::Instance();
    if (scheduler) {
      scheduler->CallMethodWithDelay(this, {this, &ApplicationManager::DisarmQuit},
                                     TimeForCloseDouleEscapePress, false);
    } else {
      CustomDebug::LogWarning("ApplicationManager: no scheduler; the Back-press window stays open", this);
    }
  }
  // In every case, also after the quit request.
  OnEscapeButtonClicked.Raise();
}

void ApplicationManager::DisarmQuit() {
  shouldQuitApp = false;
}

void ApplicationManager::LogSessionStartEvent() {
  ZnAppsflyerManager::LogEvent(std::string(AnalyticsEvents::SESSION_START), std::nullopt);
}

// Called on each move to the background, whereas the start event is logged once in
// StartApplication, so one run can log several finishes.
void ApplicationManager::LogSessionFinishEvent() {
  ZnAppsflyerManager::Parameters parameters;
  parameters.insert_or_assign(std::string(AnalyticsEvents::TIME),
                              FormatUtils::FormatTime(engine::Time::GameTime()));
  ZnAppsflyerManager::LogRichEvent(std::string(AnalyticsEvents::SESSION_FINISH), &parameters);
}

void ApplicationManager::ResetPrefs() {
  // This clears the stored version and background time as well, so the next version check acts as
  // on a first launch and raises no change event.
  CustomPlayerPrefs::DeleteAll();
}

// Looks the singleton up on first use and keeps the pointer, so the three frame callbacks share
// one Updater, which has to live as long as this component uses it.
Updater& ApplicationManager::UpdaterInstance() {
  if (!updaterInstance) updaterInstance = &Singleton<Updater>::Instance();
  return *updaterInstance;
}

}  // namespace tapfit
