// 500 bodies, boxes and spheres mixed, dropped in a loose stack onto a floor and left to settle for
// 10 s of fixed steps (500 steps); and one steady step of the settled pile, counting allocations.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/CountingLoop.h"

namespace {

constexpr float kFixed = 0.02f;
constexpr int kBodies = 500;
constexpr int kSettleSteps = 500;

void BuildPile() {
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->GetTransform()->SetPosition(engine::Vector3(0, -0.5f, 0));
  floor->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(100, 1, 100));
  // A 10 x 10 grid, five layers high, with a small stagger so the layers do not land flat on each other.
  for (int i = 0; i < kBodies; ++i) {
    const int x = i % 10;
    const int z = (i / 10) % 10;
    const int layer = i / 100;
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->GetTransform()->SetPosition(
        engine::Vector3(x * 1.2f + (layer % 2) * 0.3f, 1.0f + layer * 1.5f, z * 1.2f + (layer % 2) * 0.3f));
    if (i % 2 == 0) {
      body->AddComponent<engine::BoxCollider>();
    } else {
      body->AddComponent<engine::SphereCollider>();
    }
    body->AddComponent<engine::Rigidbody>();
  }
}

void BM_Settle500BodiesFor10Seconds(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  std::unique_ptr<engine::Engine> engine;
  const auto build = [&] {
    engine.reset();  // one engine at a time
    engine = std::make_unique<engine::Engine>();
    BuildPile();
  };
  double pairs = 0;
  build();
  bench::CountingLoop(
      state, "allocs/step",
      [&] {
        for (int step = 0; step < kSettleSteps; ++step)
          engine->Step(kFixed);
      },
      [&] {
        pairs = static_cast<double>(engine::PhysicsWorld::Current().ContactPairCount());
        build();
      },
      kSettleSteps);
  state.counters["pairs"] = pairs;
  state.counters["steps"] = kSettleSteps;
}
BENCHMARK(BM_Settle500BodiesFor10Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SettledPileStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  BuildPile();
  for (int step = 0; step < kSettleSteps; ++step)
    engine.Step(kFixed);
  bench::CountingLoop(state, "allocs/step", [&] { engine.Step(kFixed); });
}
BENCHMARK(BM_SettledPileStep)->Unit(benchmark::kMicrosecond);

}  // namespace
