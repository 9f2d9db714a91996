// One engine frame with 10,000 running tweens, for each kind the game leans on, next to the same
// frame without tweens; every tween loops without end, so the measured frames are steady.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/CountingLoop.h"

namespace {

constexpr int kTweens = 10000;

enum class Kind { None, Move, Path, Float };

// Builds the same 10,000 objects for each kind and then times whole frames, so subtracting the
// Kind::None result leaves roughly what the tweens themselves cost.
void RunFrames(benchmark::State& state, Kind kind) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  // Sized once and never resized: the float tweens write through raw pointers to these elements,
  // which a reallocation would leave dangling.
  std::vector<float> values(kTweens);
  const engine::TweenPath route({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}});
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform* t = engine::GameObject::Create("Mover")->GetTransform();
    // Targets repeat every hundred objects, from 0 to 99: object 250 gets 50.
    const float offset = static_cast<float>(i % 100);
    switch (kind) {
      case Kind::None:
        break;
      case Kind::Move:
        // A loop count of -1 repeats without end. A tween that finished would leave the later
        // frames with less work.
        engine::DOMove(t, engine::Vector3(offset, 1, 2), 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      case Kind::Path:
        engine::DOPath(t, route, 3.0f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      case Kind::Float:
        // This declaration has no braces, so it must stay in the last case: a label after it would
        // jump past the initialisation, which C++ rejects.
        float* value = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To([] { return 0.0f; }, [value](float x) { *value = x; }, offset, 2.0f).SetLoops(-1);
        break;
    }
  }
  engine.Step(1.0f / 60);  // tweens read their start values
  // Both frames run before counting starts, so one-time work in them stays out of the allocation
  // figure.
  engine.Step(1.0f / 60);
  // The step is fixed, whatever the real frame time: a 2-second tween takes about 120 iterations
  // for one pass, the 3-second path about 180.
  bench::CountingLoop(state, "allocs/frame", [&] { engine.Step(1.0f / 60); });
  benchmark::DoNotOptimize(values.data());
}

void BM_FrameWith10kObjectsNoTweens(benchmark::State& state) {
  RunFrames(state, Kind::None);
}
void BM_FrameWith10kMoveTweens(benchmark::State& state) {
  RunFrames(state, Kind::Move);
}
void BM_FrameWith10kPathTweens(benchmark::State& state) {
  RunFrames(state, Kind::Path);
}
void BM_FrameWith10kFloatTweens(benchmark::State& state) {
  RunFrames(state, Kind::Float);
}
BENCHMARK(BM_FrameWith10kObjectsNoTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10kMoveTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10kPathTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10kFloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
