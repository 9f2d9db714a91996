// The application's start-up, headless, from the shipped assets: engine construction, the first scene
// with its application object and the five managers, up to the end of the first frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/app/ApplicationManager.h"
#include "core/assets/GUIDMapper.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "support/ShippedAssets.h"

namespace {

using bench::ShippedAssets;

void BM_StartupToFirstFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::string assets = ShippedAssets();
  std::size_t managers = 0;
  for (auto _ : state) {
    engine::EngineOptions options;
    options.debugBuild = false;  // as a player's build runs
    auto engine = std::make_unique<engine::Engine>(options);
    engine->GetApplication().SetDataPath(assets);
    engine->GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
    tapfit::GUIDMapper::RuntimeInitialize();
    engine::Ref<engine::GameObject> scene = engine::Resources::Load<engine::GameObject>("Scenes/Main");
    engine::GameObject* copy = engine::Instantiate(scene.Get());
    engine->Step(1.0f / 60);
    auto* application = copy ? copy->GetComponentInChildren<tapfit::ApplicationManager>() : nullptr;
    managers = application ? application->Managers().size() : 0;
    benchmark::DoNotOptimize(managers);
    // The shutdown is not part of the start-up.
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["managers"] = static_cast<double>(managers);
  if (managers != 5) state.SkipWithError("the shipped start-up did not create its five managers");
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
