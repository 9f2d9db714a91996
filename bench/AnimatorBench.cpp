// Animators joining and leaving the frame in bulk (a screen of animated cells coming and going), next
// to the phase-event subscription each animator used to make, and a steady frame of looping animators.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "support/CountingLoop.h"

namespace {

struct Scene {
  explicit Scene(int count) {
    engine::Log::SetConsoleEnabled(false);
    clip.SetWrapMode(engine::WrapMode::Loop);
    clip.SetCurve("", engine::AnimatedProperty::PositionX, engine::AnimationCurve::Linear(0, 0, 1, 1));
    controller.AddState("Loop", &clip);
    for (int i = 0; i < count; ++i) {
      auto* animator = engine::GameObject::Create("Cell")->AddComponent<engine::Animator>();
      animator->SetController(&controller);
      animators.push_back(animator);
    }
  }

  engine::Engine engine;
  engine::AnimationClip clip{"loop"};
  engine::AnimatorController controller{"cells"};
  std::vector<engine::Animator*> animators;
};

// Every animator enabled, then every one disabled, within one frame.
void BM_AnimatorsJoinAndLeave(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (engine::Animator* animator : scene.animators)
    animator->SetEnabled(false);
  for (auto _ : state) {
    for (engine::Animator* animator : scene.animators)
      animator->SetEnabled(true);
    for (engine::Animator* animator : scene.animators)
      animator->SetEnabled(false);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The yardstick: one handler per animator added to and removed from a phase event.
void BM_PhaseEventSubscriptions(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<int> owners(count);
  engine::Event<> phase;
  std::vector<engine::Delegate<void()>> handlers;
  for (int& owner : owners)
    handlers.emplace_back([&owner] { ++owner; });
  for (auto _ : state) {
    for (const auto& handler : handlers)
      phase.Add(handler);
    for (const auto& handler : handlers)
      phase.Remove(handler);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWithAnimators(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  scene.engine.Step(1.0f / 60);
  scene.engine.Step(1.0f / 60);
  bench::CountingLoop(state, "allocs/frame", [&] { scene.engine.Step(1.0f / 60); });
}

BENCHMARK(BM_AnimatorsJoinAndLeave)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhaseEventSubscriptions)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithAnimators)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
