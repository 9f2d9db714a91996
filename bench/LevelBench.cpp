// A level in play, logic only: the steady frame while a key object travels its path, and the cost of a
// level created by the levels manager up to the end of its first frame (what continue on the win screen
// pays). The level is the three-block tower the level tests play, from tests/game/levels/fixtures.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/managers/GameManager.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelsManager.h"
#include "support/CountingLoop.h"

namespace {

std::filesystem::path RepositoryRoot() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  for (std::filesystem::path dir = exe.parent_path(); !error && !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "tests" / "game" / "levels")) return dir;
    if (dir == dir.root_path()) break;
  }
  return std::filesystem::current_path();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A project folder with a content storage holding the levels manager and the tower as Level1.
class Project {
 public:
  Project()
      : root_(std::filesystem::temp_directory_path() / ("tapfit-level-bench-" + std::to_string(::getpid()))) {
    const std::filesystem::path resources = root_ / "Resources";
    Write(resources / "ContentStorage.asset", R"({"$type": "ContentStorage",
        "simpleManagersStorage": {"$asset": "SimpleManagers"}, "levelsStorage": {"$asset": "Levels"}})");
    Write(resources / "SimpleManagers.asset",
          R"({"$type": "SimpleManagersStorage", "prefabs": {"LevelManager":
        {"link": {"fullPath": "Assets/Resources/LevelsManager.prefab"}, "shouldUsePool": false}}})");
    Write(resources / "LevelsManager.prefab", R"({"$type": "GameObject", "name": "Levels",
        "components": [{"$type": "LevelsManager", "levels": ["Level1"]}]})");
    Write(resources / "Levels.asset", R"({"$type": "LevelsStorage", "prefabs": {"Level1":
        {"link": {"fullPath": "Assets/Resources/Tower.prefab"}, "shouldUsePool": false}}})");
    std::ifstream tower(RepositoryRoot() / "tests/game/levels/fixtures/Tower.prefab");
    std::stringstream text;
    text << tower.rdbuf();
    Write(resources / "Tower.prefab", text.str());
  }
  ~Project() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string Path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// An engine as a player's build runs it, with a main camera and the game manager.
std::unique_ptr<engine::Engine> Game(const Project& project, tapfit::GameManager*& game) {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.debugBuild = false;
  auto engine = std::make_unique<engine::Engine>(options);
  engine->GetApplication().SetDataPath(project.Path());
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  game = engine::GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
  return engine;
}

void BM_FrameWithALevelInPlay(benchmark::State& state) {
  Project project;
  tapfit::GameManager* game = nullptr;
  auto engine = Game(project, game);
  game->Level()->StartNextLevel();
  for (int i = 0; i < 3; ++i)
    engine->Step(1.0f / 60);
  if (!game->Level()->CurrentLevel() || !game->Level()->CurrentLevel()->CurrentObject()) {
    state.SkipWithError("the tower did not start");
    return;
  }
  bench::CountingLoop(state, "allocs/frame", [&] { engine->Step(1.0f / 60); });
}
BENCHMARK(BM_FrameWithALevelInPlay)->Unit(benchmark::kMicrosecond);

void BM_NextLevelCreatedAndStarted(benchmark::State& state) {
  Project project;
  tapfit::GameManager* game = nullptr;
  auto engine = Game(project, game);
  tapfit::LevelsManager* levels = game->Level();
  levels->StartNextLevel();
  engine->Step(1.0f / 60);
  for (auto _ : state) {
    levels->FinishLevel();
    levels->StartNextLevel();
    engine->Step(1.0f / 60);  // the old level goes, the new one starts
  }
  if (!levels->CurrentLevel()) state.SkipWithError("no level after continue");
}
BENCHMARK(BM_NextLevelCreatedAndStarted)->Unit(benchmark::kMicrosecond);

}  // namespace
