#include "core/app/ApplicationManager.h"

#include <string>

#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "core/lifecycle/IInitializable.h"
#include "core/singletons/Singleton.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace {

constexpr int kTargetFrameRate = 60;

std::string TypeName(AlwaysExistingManagerType type) {
  return engine::EnumName(type);
}

}  // namespace

void ApplicationManager::Awake() {
  SingletonBehaviour<ApplicationManager>::Awake();
  InitializePlatformServices();
  ApplyFrameSettings();
  if (!CreateManagers(preloadedManagerTypes)) return;
  OnApplicationLoaded.Raise();
  InitializeSystemPopups();
  StartApplication();
}

void ApplicationManager::StartApplication() {
  if (!CreateManagers(postloadedManagerTypes)) return;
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

bool ApplicationManager::CreateManagers(const ManagerTypes& managerTypes) {
  for (AlwaysExistingManagerType type : managerTypes) {
    if (!CreateManager(type)) return false;
  }
  return true;
}

bool ApplicationManager::CreateManager(AlwaysExistingManagerType type) {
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
  loadedManagers.emplace(type, manager);
  return true;
}

void ApplicationManager::ReportBrokenEditorData(AlwaysExistingManagerType type, std::string_view problem) {
  startupState = StartupState::Stopped;
  startupStopReason = "manager " + TypeName(type) + " " + std::string(problem);
  const std::string message = "ApplicationManager: " + startupStopReason + "; start-up stopped";
  if (CustomDebug::Enable()) {
    CustomDebug::LogError(message, this);
  } else {
    engine::Log::Error(message, this);
  }
}

void ApplicationManager::OnEnable() {
  SubscribeToBackgroundReports();
}

void ApplicationManager::OnDisable() {
  UnsubscribeFromBackgroundReports();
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

void ApplicationManager::ClickEscapeButton() {
  // The double-press exit (toast, arming, quit) joins here with the bridge; the notice is raised in
  // every case, after the press has been handled.
  OnEscapeButtonClicked.Raise();
}

Updater& ApplicationManager::UpdaterInstance() {
  if (!updaterInstance) updaterInstance = &Singleton<Updater>::Instance();
  return *updaterInstance;
}

}  // namespace tapfit
