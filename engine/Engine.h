#pragma once
// The engine instance: owns scenes, clock, input and application facts, and runs one frame per Step.
// One engine is current at a time; the static facades (Time, Input, Application, Screen) read it.

#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/EngineModule.h"

namespace engine {

class Clock;
class InputState;
class ApplicationState;
class SceneManager;
class FrameLoop;
class GUIState;
class ResourceStore;
class PreferenceStore;

struct EngineOptions {
  bool debugBuild = true;  // what Application::IsDebugBuild reports
  // The preference database; empty keeps preferences in memory only (tests, tools).
  std::filesystem::path preferencesPath;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running; throws InvalidOperationError when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Runs one frame with an unscaled delta of `deltaSeconds`. The end of the frame is where a quit asked
  // for during it (Application::Quit, or a signal seen by QuitSignals) is carried out: the quit notice
  // goes out there, and the host stops stepping once Application::IsQuitRequested.
  void Step(float deltaSeconds);

  // Platform notices, delivered to every active and enabled behaviour.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // An application quits once: the notice goes out on the first call only. The host calls it when it
  // stops running frames for a reason of its own (a frame budget used up).
  void SendApplicationQuit();

  Clock& GetClock() { return *clock_; }
  InputState& GetInput() { return *input_; }
  ApplicationState& GetApplication() { return *application_; }
  SceneManager& GetScenes() { return *scenes_; }
  FrameLoop& GetFrameLoop() { return *loop_; }
  GUIState& GetGUI() { return *gui_; }
  ResourceStore& GetResources() { return *resources_; }
  PreferenceStore& GetPreferences() { return *preferences_; }

  // The engine's module of type T, made with T(Engine&) on first use.
  template <class T>
  T& Module() {
    if (T* existing = FindModule<T>()) return *existing;
    auto made = std::make_unique<T>(*this);
    T* raw = made.get();
    modules_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return *raw;
  }
  // The module of type T if it was made, else nullptr; never makes one.
  template <class T>
  T* FindModule() const {
    for (const auto& [type, module] : modules_) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
    }
    return nullptr;
  }

  // Process-wide registries tied to the running engine (singleton tables) reset themselves here,
  // after every object is gone, so a new engine starts clean.
  static void AddShutdownHook(std::function<void()> hook);

 private:
  static void RunShutdownHooks();
  void RunGUIPass();
  void EndFrame();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<ApplicationState> application_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<GUIState> gui_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<ResourceStore> resources_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
  bool quitSent_ = false;
};

}  // namespace engine
