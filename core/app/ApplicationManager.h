#pragma once
// The entry point of the system: a singleton component on the application object of the first scene.
// Its creation starts the platform-bridge services, fixes the frame settings and creates the
// always-existing managers from the content storage in two groups (each initialised before the next is
// created), announcing OnApplicationLoaded between them and OnApplicationStarted after, then sends
// "session_start". Afterwards it forwards the engine's frame, physics-step and late-frame calls to the
// Updater, and turns the platform's pause, quit, background, memory-warning and Back-key signals into
// its static events: the preference store is flushed wherever the process may die (pause, quit, memory
// warning), time in the background and in the foreground is measured, an update between runs is
// detected, and a second Back press within 2 s of game time quits.
//
// Broken editor data (a type listed twice, a type without a template, a template without an
// initialisable component) stops the creation sequence at that entry: an error naming the type is
// logged, nothing further is created, and neither OnApplicationLoaded nor OnApplicationStarted is raised
// afterwards, so no listener runs against a half-built application. Frame forwarding still runs for
// whatever was created.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Updater.h"
#include "core/content/AlwaysExistingManagerType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace tapfit {

class ApplicationManager final : public SingletonBehaviour<ApplicationManager> {
 public:
  using ManagerTypes = std::vector<AlwaysExistingManagerType>;
  using LoadedManagers = std::map<AlwaysExistingManagerType, engine::Ref<engine::GameObject>>;

  // The double Back press: a second press within this much game time quits.
  static constexpr float TimeForCloseDouleEscapePress = 2.0f;
  static constexpr std::string_view ExitMessage = "Press Back to exit";

  // Subscribing and unsubscribing are atomic; raised on the main thread only.
  static inline engine::Event<> OnApplicationLoaded;
  static inline engine::Event<> OnApplicationStarted;
  static inline engine::Event<> OnApplicationMemoryWarning;
  static inline engine::Event<bool, engine::TimeSpan> OnApplicationSuspend;  // entered background, interval
  static inline engine::Event<bool> OnApplicationPaused;
  static inline engine::Event<> OnApplicationUnload;
  static inline engine::Event<> OnApplicationVersionChanged;
  static inline engine::Event<> OnEscapeButtonClicked;

  // How far the creation sequence got, so the executable can tell a start-up that broken editor data
  // stopped from one that completed (the application itself carries on either way).
  enum class StartupState {
    NotStarted,  // the creation sequence has not finished, or never ran (an inactive application object)
    Started,     // OnApplicationStarted was raised
    Stopped,     // broken editor data ended the sequence; see StartupStopReason
  };

  // The managers created so far, by type (a read-only view for diagnostics and the run summary).
  const LoadedManagers& Managers() const { return loadedManagers; }
  StartupState GetStartupState() const { return startupState; }
  // What stopped the start-up ("manager GuiManager has no template in the content storage"); empty
  // unless the state is Stopped.
  const std::string& StartupStopReason() const { return startupStopReason; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  // The pause handler: flushes the preferences when pausing, then raises OnApplicationPaused.
  void OnApplicationPause(bool isPaused) override;
  // The quit handler: raises OnApplicationUnload (subscribers may still write preferences), then flushes.
  void OnApplicationQuit() override;

 private:
  void ApplyFrameSettings();
  // False when the editor data stopped the sequence (logged).
  bool CreateManagers(const ManagerTypes& managerTypes);
  bool CreateManager(AlwaysExistingManagerType type);
  void StartApplication();
  // Records the stop and writes it once in every build: through the debug gate when it is open, else
  // straight to the engine log, since a stopped start-up must never pass silently.
  void ReportBrokenEditorData(AlwaysExistingManagerType type, std::string_view problem);
  Updater& UpdaterInstance();

  // Background (true) and foreground (false) reports of the platform bridge.
  void ZnApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);
  // Measures the time since the last background change and raises OnApplicationSuspend with it: at once
  // on entering the background (after "session_finish"), at the end of the frame on coming back. Runs
  // once at start-up with false, for the time since the previous run went away.
  void CheckSuspendEvent(bool isEnteredBackground);
  engine::Coroutine RaiseForegroundSuspendAtEndOfFrame(engine::TimeSpan interval);
  // Stored between runs; reads the current local time when nothing is stored.
  engine::DateTime LastBackgroundStateChangeTime() const;
  void SetLastBackgroundStateChangeTime(const engine::DateTime& value);
  // Raises OnApplicationVersionChanged when the stored version differs from the running one (not on a
  // first launch), and stores the running one.
  void CheckApplicationVersion();
  void MemoryWarningCallback();
  void ClickEscapeButton();
  // Ends the Back-press window; scheduled by the first press.
  void DisarmQuit();
  void LogSessionStartEvent();
  void LogSessionFinishEvent();
  // Deletes every preference; nothing in the system calls it.
  void ResetPrefs();

  ManagerTypes preloadedManagerTypes;
  ManagerTypes postloadedManagerTypes;
  LoadedManagers loadedManagers;
  Updater* updaterInstance = nullptr;  // fetched on first use; the Updater outlives every component
  bool shouldQuitApp = false;          // armed by a first Back press
  // Run-time state only, not reflected: a copy of the application object starts afresh.
  StartupState startupState = StartupState::NotStarted;
  std::string startupStopReason;

  REFLECT_DERIVED(ApplicationManager, SingletonBehaviour<ApplicationManager>,
                  FIELD(preloadedManagerTypes, attr::SerializeField),
                  FIELD(postloadedManagerTypes, attr::SerializeField),
                  FIELD(loadedManagers, attr::Private, attr::NonSerialized),
                  FIELD(shouldQuitApp, attr::Private, attr::NonSerialized))
};

}  // namespace tapfit
