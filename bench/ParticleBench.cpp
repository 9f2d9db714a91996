// One frame of a 200-particle burst in flight (a win screen's celebration), stepped through the engine so
// the effects phase is included, with its allocations counted.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleBurst.h"
#include "support/CountingLoop.h"

namespace {

void BM_ParticleBurstFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  engine::Random::InitState(1);
  auto* burst = engine::GameObject::Create("WinEffect")->AddComponent<engine::ParticleBurst>();
  burst->count = 200;
  burst->lifetime = 1e6f;  // alive for the whole run, so every frame moves all 200
  burst->spreadAngle = 60;
  burst->Play();
  engine.Step(1.0f / 60.0f);
  bench::CountingLoop(state, "allocs/frame", [&] { engine.Step(1.0f / 60.0f); });
  state.counters["particles"] = static_cast<double>(burst->Particles().size());
}

// The burst's own step alone, without the rest of the frame.
void BM_ParticleBurstSimulate(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  auto* burst = engine::GameObject::Create("WinEffect")->AddComponent<engine::ParticleBurst>();
  burst->count = 200;
  burst->lifetime = 1e6f;
  burst->Play();
  burst->Simulate(1.0f / 60.0f);
  bench::CountingLoop(state, "allocs/step", [&] { burst->Simulate(1.0f / 60.0f); });
  state.SetItemsProcessed(state.iterations() * 200);
}

}  // namespace

BENCHMARK(BM_ParticleBurstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticleBurstSimulate)->Unit(benchmark::kMicrosecond);
