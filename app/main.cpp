// tapfit: starts the engine and runs the game. For now the game itself is not wired in: the
// executable runs the engine headless for the requested frames and reports what it did.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/assets/GUIDMapper.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/DefaultPreferencesPath.h"
#include "engine/time/Clock.h"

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

struct Options {
  bool headless = false;
  int frames = 120;
  unsigned seed = 1;
  bool debug = false;
  bool release = false;
  std::string dataDir;
  std::string assets;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"tapfit: a casual 3D tap game"};
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--frames", options.frames, "Frames to run headless")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of the random source");
  auto* debugFlag = cli.add_flag("--debug", options.debug, "Report a debug build (diagnostics on)");
  cli.add_flag("--release", options.release, "Report a release build (diagnostics off)")->excludes(debugFlag);
  cli.add_option("--data-dir", options.dataDir, "Folder for the preference store");
  cli.add_option("--assets", options.assets, "The project data folder (default: the repository's assets/)");
  CLI11_PARSE(cli, argc, argv);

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
  const std::filesystem::path assets = FindAssets(options.assets, argv[0]);
  application.SetDataPath(assets.string());
  application.SetStreamingAssetsPath((assets / "StreamingAssets").string());
  // The load-time hook of the system: the GUID table is read before anything asks for it.
  tapfit::GUIDMapper::RuntimeInitialize();

  if (!options.headless) {
    engine::Log::Info("No window support yet; running headless.");
  }
  constexpr float kFrame = 1.0f / 60.0f;
  for (int i = 0; i < options.frames; ++i)
    engine.Step(kFrame);
  std::printf("tapfit: ran %lld frames headless (%.2f s of game time)\n",
              static_cast<long long>(engine.GetClock().FrameCount()), engine.GetClock().GameTime());
  return 0;
}
