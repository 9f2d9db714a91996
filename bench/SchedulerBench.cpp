// One scheduler pass over 10,000 active tasks, inside an engine frame; Arg(0) is the frame alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/CountingLoop.h"

namespace {

class Ticker : public engine::Behaviour {
 public:
  void Tick() { ++ticks; }
  long ticks = 0;

  REFLECT_DERIVED(Ticker, engine::Behaviour)
};

// `interval` 0 fires every task in every pass; a long one lets them all wait.
void RunPasses(benchmark::State& state, float interval) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  tapfit::Scheduler& scheduler = *tapfit::Scheduler::Instance();
  // A hundred owners, each with its share of the tasks, half in game time and half in real time.
  std::vector<Ticker*> owners;
  for (int i = 0; i < 100; ++i)
    owners.push_back(engine::GameObject::Create("owner")->AddComponent<Ticker>());
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Ticker* owner = owners[static_cast<std::size_t>(i) % owners.size()];
    // Distinct callbacks, so each call adds a task rather than updating one.
    scheduler.ScheduleMethod(owner, tapfit::Scheduler::Action([owner] { owner->Tick(); }), interval,
                             i % 2 == 0);
  }
  engine.Step(1.0f / 60);  // starts the scheduler and takes the tasks in
  engine.Step(1.0f / 60);
  bench::CountingLoop(state, "allocs/pass", [&] { engine.Step(1.0f / 60); });
  state.counters["tasks"] = static_cast<double>(scheduler.ActiveTaskCount());
}

void BM_SchedulerPassWaitingTasks(benchmark::State& state) {
  RunPasses(state, 1.0e9f);
}
BENCHMARK(BM_SchedulerPassWaitingTasks)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SchedulerPassFiringTasks(benchmark::State& state) {
  RunPasses(state, 0.0f);
}
BENCHMARK(BM_SchedulerPassFiringTasks)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Scheduling 10,000 or 100,000 distinct repeating tasks, each call looking for an existing one first.
void BM_SchedulerBuildTasks(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    tapfit::Scheduler& scheduler = *tapfit::Scheduler::Instance();
    std::vector<Ticker*> owners;
    for (int i = 0; i < 100; ++i)
      owners.push_back(engine::GameObject::Create("owner")->AddComponent<Ticker>());
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      Ticker* owner = owners[static_cast<std::size_t>(i) % owners.size()];
      scheduler.ScheduleMethod(owner, tapfit::Scheduler::Action([owner] { owner->Tick(); }), 1.0f, false);
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SchedulerBuildTasks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
