// One headless frame of the shipped game, logic only: the first scene with its managers, the game screen
// on screen and Level1 in play, its key object travelling its path. This is what every frame of a play
// costs before drawing; the goal is under 0.3 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/assets/GUIDMapper.h"
#include "core/content/GuiScreenType.h"
#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/app/Screen.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "gui/GuiBaseScreen.h"
#include "gui/ScreenController.h"
#include "support/CountingLoop.h"
#include "support/ShippedAssets.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using bench::ShippedAssets;

tapfit::GuiScreenType TopScreenType() {
  tapfit::GuiManager* gui = tapfit::GuiManager::InstanceIfExist();
  tapfit::ScreenController* screens = gui ? gui->Screens() : nullptr;
  if (!screens || screens->ActualScreens().empty() || !screens->ActualScreens().back())
    return tapfit::GuiScreenType::None;
  return screens->ActualScreens().back()->ScreenType();
}

// The shipped game started as tapfit starts it, with preferences in memory; none when it did not start.
std::unique_ptr<engine::Engine> StartShippedGame() {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.debugBuild = false;
  auto engine = std::make_unique<engine::Engine>(options);
  const std::filesystem::path assets = ShippedAssets();
  engine->GetApplication().SetDataPath(assets.string());
  engine->GetApplication().SetStreamingAssetsPath((assets / "StreamingAssets").string());
  tapfit::GUIDMapper::RuntimeInitialize();
  engine::Ref<engine::GameObject> scene = engine::Resources::Load<engine::GameObject>("Scenes/Main");
  if (!scene || !engine::Instantiate(scene.Get())) return nullptr;
  return engine;
}

// Steps until the touch lock is off and `type` is on top, at most `frames` frames.
bool WaitForScreen(engine::Engine& engine, tapfit::GuiScreenType type, int frames) {
  for (int i = 0; i < frames; ++i) {
    const tapfit::GameManager* game = tapfit::GameManager::InstanceIfExist();
    if (game && !game->IsTouchLocked() && TopScreenType() == type) return true;
    engine.Step(kFrame);
  }
  return false;
}

void BM_ShippedGameFrameWithALevelInPlay(benchmark::State& state) {
  std::unique_ptr<engine::Engine> engine = StartShippedGame();
  if (!engine || !WaitForScreen(*engine, tapfit::GuiScreenType::Start, 600)) {
    state.SkipWithError("the shipped game did not reach its start screen");
    return;
  }
  const engine::Vector2 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
  engine->GetInput().TouchDown(0, centre);
  engine->Step(kFrame);
  engine->GetInput().TouchUp(0, centre);
  engine->Step(kFrame);
  tapfit::GameManager* game = tapfit::GameManager::InstanceIfExist();
  if (!WaitForScreen(*engine, tapfit::GuiScreenType::Game, 600) || !game->Level()->CurrentLevel() ||
      !game->Level()->CurrentLevel()->CurrentObject()) {
    state.SkipWithError("the game screen did not come up with a level in play");
    return;
  }
  bench::CountingLoop(state, "allocs/frame", [&] { engine->Step(kFrame); });
}
BENCHMARK(BM_ShippedGameFrameWithALevelInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
