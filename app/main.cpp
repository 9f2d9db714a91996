// tapfit: starts the engine, loads the first scene (whose application object creates the managers)
// and runs the frames, then reports what it did.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/host/GameHost.h"
#include "app/player/PlayerSession.h"
#include "bridge/splash/ZnTextureManager.h"
#include "core/app/ApplicationManager.h"
#include "core/assets/GUIDMapper.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/Audio.h"
#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaTrace.h"
#include "engine/java/desktop/DesktopSocial.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/prefs/DefaultPreferencesPath.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTimeClock.h"
#include "game/content/ContentCheck.h"

namespace {

// The project data folder: --assets, else the first "assets" folder beside the executable or above it
// (build trees sit inside the repository), else beside the working directory.
std::filesystem::path FindAssets(const std::string& given, const char* argv0) {
  if (!given.empty()) return std::filesystem::absolute(given);
  std::error_code error;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0);
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets" / "Resources")) return dir / "assets";
    if (dir == dir.root_path()) break;
  }
  return std::filesystem::current_path() / "assets";
}

constexpr const char* kFirstScene = "Scenes/Main";

// Instantiates the first scene into the active scene; its application object runs the whole creation
// sequence right here. nullptr (logged) when the scene or its application object is missing.
tapfit::ApplicationManager* LoadFirstScene() {
  engine::Ref<engine::GameObject> scene = engine::Resources::Load<engine::GameObject>(kFirstScene);
  if (!scene) {
    engine::Log::Error(std::string("tapfit: no first scene \"") + kFirstScene + "\" in the resources");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(scene.Get());
  auto* application = copy ? copy->GetComponentInChildren<tapfit::ApplicationManager>() : nullptr;
  if (!application)
    engine::Log::Error(std::string("tapfit: the scene \"") + kFirstScene + "\" has no application");
  return application;
}

// "5 managers (GuiManager, TouchManager, ...)", in creation order: the managers are the application
// object's children.
std::string ManagersSummary(const tapfit::ApplicationManager* application) {
  std::string names;
  engine::Transform* root = application->GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    const engine::GameObject* child = root->GetChild(i)->GetGameObject();
    for (const auto& [type, manager] : application->Managers()) {
      if (manager.Get() != child) continue;
      if (!names.empty()) names += ", ";
      names += engine::EnumName(type);
    }
  }
  const std::size_t count = application->Managers().size();
  return std::to_string(count) + (count == 1 ? " manager" : " managers") + " (" + names + ")";
}

// Why the application did not start, or none when it did.
std::optional<std::string> StartupProblem(const tapfit::ApplicationManager& application) {
  using State = tapfit::ApplicationManager::StartupState;
  switch (application.GetStartupState()) {
    case State::Started:
      return std::nullopt;
    case State::Stopped:
      return application.StartupStopReason();
    case State::NotStarted:
      break;
  }
  return std::string("the application object of \"") + kFirstScene + "\" never ran its creation";
}

// --check-assets: the problems, one a line, then what was checked; status 0 when clean, 1 otherwise.
int CheckAssets(const std::filesystem::path& assets) {
  engine::EngineOptions engineOptions;
  engineOptions.debugBuild = false;  // the check reports what matters; the system's diagnostics stay out
  engine::Engine engine(engineOptions);
  // Every problem the engine logs becomes a line of the report, so the console would only repeat it.
  const bool console = engine::Log::ConsoleEnabled();
  engine::Log::SetConsoleEnabled(false);
  const tapfit::ContentCheckReport report = tapfit::ContentCheck::Run(assets);
  engine::Log::SetConsoleEnabled(console);

  for (const std::string& problem : report.problems)
    std::printf("%s\n", problem.c_str());
  int movableObjects = 0;
  for (const tapfit::LevelSummary& level : report.levels) {
    movableObjects += level.movableObjects;
    std::printf("check-assets: %s: %d movable objects, tightest hit window %d frames, %d finish animations\n",
                level.name.c_str(), level.movableObjects, level.tightestWindow, level.finishAnimations);
  }
  const std::size_t problems = report.problems.size();
  std::printf("check-assets: %s: %d files, %zu levels, %d movable objects, %zu %s\n", assets.string().c_str(),
              report.filesLoaded, report.levels.size(), movableObjects, problems,
              problems == 1 ? "problem" : "problems");
  return report.Clean() ? 0 : 1;
}

struct Options {
  bool headless = false;
  int frames = 120;
  unsigned seed = 1;
  bool debug = false;
  bool release = false;
  bool mute = false;
  std::string dataDir;
  std::string assets;
  std::string bridgeTrace;
  std::string checkAssets;
  bool localPlayer = false;
  tapfit::PlayerOptions player;
  std::string screenshot;
  int screenshotFrame = 1;
};

// Starts the bridge trace when one was asked for; false when the file cannot be opened (logged).
bool StartBridgeTrace(const std::string& path, std::unique_ptr<engine::JavaTrace>& trace) {
  if (path.empty()) return true;
  trace = engine::JavaTrace::Open(path);
  if (!trace) return false;
  engine::Log::Info("bridge trace: appending to " + path + " (in-process runtime with " +
                    std::to_string(engine::InProcessRuntime::ClassNames().size()) + " classes)");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"tapfit: a casual 3D tap game"};
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_flag("--mute", options.mute, "Play no sound");
  auto* framesOption = cli.add_option("--frames", options.frames,
                                      "Frames to run (headless: default 120; a window: until closed)")
                           ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", options.screenshot, "Write frame --screenshot-frame as a PNG to FILE")
      ->option_text("FILE");
  cli.add_option("--screenshot-frame", options.screenshotFrame, "The frame --screenshot writes (from 1)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of the random source");
  auto* debugFlag = cli.add_flag("--debug", options.debug, "Report a debug build (diagnostics on)");
  cli.add_flag("--release", options.release, "Report a release build (diagnostics off)")->excludes(debugFlag);
  cli.add_option("--data-dir", options.dataDir, "Folder for the preference store");
  cli.add_option("--assets", options.assets, "The project data folder (default: the repository's assets/)");
  cli.add_option("--bridge-trace", options.bridgeTrace,
                 "Append every call the platform plug-in receives to FILE")
      ->option_text("FILE");
  cli.add_flag("--local-player", options.localPlayer,
               "Sign in to play games as a local player named after the user; scores, achievements and the "
               "saved game are kept in the data folder");
  auto* checkOption = cli.add_option("--check-assets", options.checkAssets,
                                     "Check the content of DIR (default: the project data folder) and exit: "
                                     "status 0 when clean, 1 when a problem was found")
                          ->expected(0, 1)
                          ->option_text("[DIR]");
  auto* autoplayOption = cli.add_option("--autoplay", options.player.autoplay, "Play by itself")
                             ->check(CLI::IsMember({"perfect", "miss", "random"}));
  cli.add_option("--record", options.player.record, "Write every input event to FILE")->option_text("FILE");
  cli.add_option("--replay", options.player.replay, "Play the input events of FILE back")
      ->option_text("FILE")
      ->excludes(autoplayOption);
  CLI11_PARSE(cli, argc, argv);
  options.player.seed = options.seed;
  if (checkOption->count() > 0) {
    // A folder given is reported as given, so the lines name the files the way the author wrote them.
    const std::string& folder = options.checkAssets.empty() ? options.assets : options.checkAssets;
    return CheckAssets(folder.empty() ? FindAssets(folder, argv[0]) : std::filesystem::path(folder));
  }
  // From here on SIGTERM and SIGINT quit at the next frame boundary, with the preferences flushed.
  engine::QuitSignals quitSignals;

  // Before the engine, so it records the whole run, shutdown included.
  std::unique_ptr<engine::JavaTrace> bridgeTrace;
  if (!StartBridgeTrace(options.bridgeTrace, bridgeTrace)) return 1;

  // Headless frames advance by a fixed step; "now" follows them, so a run can be replayed exactly.
  std::optional<engine::FrameTimeClock> frameTimeClock;
  if (options.headless) frameTimeClock.emplace();

  engine::EngineOptions engineOptions;
#ifdef NDEBUG
  engineOptions.debugBuild = options.debug;
#else
  engineOptions.debugBuild = !options.release;
#endif
  std::optional<std::filesystem::path> dataDir;
  if (!options.dataDir.empty()) dataDir = options.dataDir;
  engineOptions.preferencesPath = engine::DefaultPreferencesPath(dataDir);
  engine::Random::InitState(static_cast<int>(options.seed));
  engine::Engine engine(engineOptions);
  engine::ApplicationState& application = engine.GetApplication();
  application.SetPersistentDataPath(engine::DefaultDataFolder(dataDir).string());
  if (options.localPlayer) engine::DesktopSocial::UseLocalPlayer(engine::DefaultDataFolder(dataDir));
  const std::filesystem::path assets = FindAssets(options.assets, argv[0]);
  application.SetDataPath(assets.string());
  application.SetStreamingAssetsPath((assets / "StreamingAssets").string());
  // The load-time hooks of the system: the GUID table is read before anything asks for it; the texture
  // manager keeps reading image files itself.
  tapfit::GUIDMapper::RuntimeInitialize();
  tapfit::ZnTextureManager::RuntimeInitialize();

  tapfit::HostOptions hostOptions{options.headless, std::nullopt, options.screenshot,
                                  options.screenshotFrame};
  if (options.headless || framesOption->count() > 0) hostOptions.frames = options.frames;
  std::string hostProblem;
  const std::unique_ptr<tapfit::GameHost> host = tapfit::GameHost::Start(engine, hostOptions, hostProblem);
  if (!host) {
    std::fprintf(stderr, "tapfit: %s\n", hostProblem.c_str());
    return 1;
  }
  // Sound only where someone plays: a run that fell back to headless (no display) stays silent too.
  if (host->Windowed() && !options.mute) engine::Audio::Instance().OpenDevice();
  // Before the first scene, so a record holds every input event of the run.
  std::unique_ptr<tapfit::PlayerSession> player;
  if (tapfit::PlayerSession::Wanted(options.player)) {
    std::string error;
    player = tapfit::PlayerSession::Start(options.player, engine, error);
    if (!player) {
      std::fprintf(stderr, "tapfit: %s\n", error.c_str());
      return 1;
    }
  }
  const engine::Ref<tapfit::ApplicationManager> applicationManager = LoadFirstScene();
  if (!applicationManager) return 1;
  // A stopped start-up leaves nothing to play; say why and fail, so scripts and CI notice.
  if (const std::optional<std::string> problem = StartupProblem(*applicationManager)) {
    std::fprintf(stderr, "tapfit: start-up stopped: %s\n", problem->c_str());
    return 1;
  }
  const int frames = host->Run([&player] {
    if (player) player->BeforeFrame();
  });
  // Running out of frames is a quit too; after a quit the engine already sent the notice.
  engine.SendApplicationQuit();
  const std::string managers = applicationManager ? ManagersSummary(applicationManager.Get()) : "0 managers";
  std::printf("tapfit: %d frames, %s\n", frames, managers.c_str());
  std::string recordError;
  if (player && !player->Finish(stdout, recordError)) {
    std::fprintf(stderr, "tapfit: %s\n", recordError.c_str());
    return 1;
  }
  if (!host->ScreenshotOk()) return 1;
  return application.ExitCode();
}
