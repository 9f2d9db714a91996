// One engine frame with 10,000 components that take a per-frame call.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/CountingLoop.h"

namespace {

// Does a single addition per frame, so the measured time is mostly the engine's cost of reaching
// 10,000 Update calls.
class Spinner : public engine::Behaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.0f; }

  REFLECT_DERIVED(Spinner, engine::Behaviour, FIELD(angle))
};

void BM_FrameWith10kUpdatingComponents(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  for (int i = 0; i < 10000; ++i)
    engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
  engine.Step(1.0f / 60);  // starts them
  // A further untimed step, so that the work of starting the components and any first-time storage
  // growth stay out of the measured frames.
  engine.Step(1.0f / 60);
  bench::CountingLoop(state, "allocs/frame", [&] { engine.Step(1.0f / 60); });
}
BENCHMARK(BM_FrameWith10kUpdatingComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
