/*
 * Builds the engine's services, drives them through one frame in a fixed phase order, and tears
 * them down again. A single process-wide pointer marks the running instance from construction
 * until the end of destruction. Each frame advances clock and input first, then runs game code,
 * layout, rendering and the GUI pass, and handles quitting last.
 */
#include "engine/Engine.h"

#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/app/QuitSignals.h"
#include "engine/base/Errors.h"
#include "engine/imgui/GUIState.h"
#include "engine/input/InputState.h"
#include "engine/java/JavaCallbackQueue.h"
#include "engine/log/Log.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

Engine* current = nullptr;

// A function-local static is built on first use, so hooks can be registered during static
// initialisation, before an engine exists.
std::vector<std::function<void()>>& ShutdownHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

Engine::Engine(EngineOptions options)
    : clock_(std::make_unique<Clock>()),
      input_(std::make_unique<InputState>()),
      application_(std::make_unique<ApplicationState>()),
      loop_(std::make_unique<FrameLoop>(*clock_)),
      gui_(std::make_unique<GUIState>()),
      resources_(std::make_unique<ResourceStore>()) {
  // Checked before the pointer is set: a throwing constructor never runs the destructor, so the
  // first engine stays current.
  if (current) throw InvalidOperationError("Another engine is already running.");
  current = this;
  // Shipped asset files under the data folder; sources added later (tests) are asked first.
  resources_->AddSource(std::make_shared<ResourceFiles>());
  preferences_ = std::make_unique<PreferenceStore>(options.preferencesPath);
  PlayerPrefs::SetStore(preferences_.get());
  application_->SetDebugBuild(options.debugBuild);
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Objects get their destruction calls while every engine service is still there.
  scenes_->DestroyAll();
  // Newest first: a module that requests another in its constructor is stored after it, and so is
  // destroyed before it.
  while (!modules_.empty())
    modules_.pop_back();
  scenes_.reset();
  resources_.reset();
  loop_.reset();
  // The facade holds a raw pointer, so it is detached before the store is freed.
  PlayerPrefs::SetStore(nullptr);
  preferences_.reset();  // flushes what is still pending
  RunShutdownHooks();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw InvalidOperationError("No engine is running.");
  return *current;
}

Engine* Engine::CurrentOrNull() {
  return current;
}

void Engine::AddShutdownHook(std::function<void()> hook) {
  ShutdownHooks().push_back(std::move(hook));
}

void Engine::RunShutdownHooks() {
  std::vector<std::function<void()>> hooks;
  // Swapping empties the registry first, so each hook runs once and one added by a running hook
  // waits for the next shutdown.
  hooks.swap(ShutdownHooks());
  for (auto& hook : hooks)
    hook();
}

void Engine::Step(float deltaSeconds) {
  clock_->BeginFrame(deltaSeconds);
  input_->BeginFrame();
  JavaCallbackQueue::RunPending();  // platform reports from Java threads, like input events
  loop_->RunPhase(FramePhase::Input);
  // Runs as often as the clock grants a step, possibly not at all in a frame.
  while (clock_->NextFixedStep()) {
    loop_->RunFixedUpdate();
    loop_->RunPhase(FramePhase::FixedStep);
  }
  loop_->RunStarts();
  loop_->RunUpdate();
  loop_->RunRoutines();
  loop_->RunPhase(FramePhase::Tweens);
  loop_->RunPhase(FramePhase::Animation);  // animators pose after the tweens of the frame
  loop_->RunPhase(FramePhase::Effects);    // particles leave the objects where they now stand
  loop_->RunLateUpdate();
  // UI layout groups and rectangle sizes, once game code has moved things.
  loop_->RunPhase(FramePhase::Layout);
  loop_->RunPhase(FramePhase::Render);
  RunGUIPass();
  loop_->RunEndOfFrameRoutines();
  loop_->RunPhase(FramePhase::EndOfFrame);
  loop_->RunDestroys();
  EndFrame();
}

void Engine::RunGUIPass() {
  const bool mouseIsPointer = !application_->IsMobilePlatform();
  gui_->BeginPass(*input_, mouseIsPointer, application_->ScreenHeight());
  loop_->RunGUI();
  gui_->EndPass();
}

void Engine::EndFrame() {
  if (QuitSignals::TakePending()) {
    Log::Info("Quit signal received; quitting at the end of this frame.");
    application_->Quit(0);
  }
  if (application_->IsQuitRequested()) SendApplicationQuit();
}

}  // namespace engine

namespace engine {

void Engine::SendApplicationPause(bool paused) {
  loop_->SendApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
  // Set before the notice, so handlers that read the focus state see the new value.
  application_->SetFocused(focused);
  loop_->SendApplicationFocus(focused);
}

void Engine::SendApplicationQuit() {
  if (quitSent_) return;
  // Set before sending, so a handler that calls back in here returns at once.
  quitSent_ = true;
  loop_->SendApplicationQuit();
}

}  // namespace engine
