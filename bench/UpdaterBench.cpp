// The update dispatcher calling 10,000 registered receivers once.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Updater.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "support/CountingLoop.h"

namespace {

class Receiver : public tapfit::IUpdatable {
 public:
  // One addition is about the least a receiver can do while still using its argument, so the
  // figure is mostly the cost of dispatching.
  void CustomUpdate(float deltaTime) override { total += deltaTime; }
  float total = 0;
};

void BM_UpdaterDispatchTo10kReceivers(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  std::vector<std::unique_ptr<Receiver>> receivers;
  tapfit::Updater& updater = tapfit::Updater::Instance();
  for (int i = 0; i < 10000; ++i) {
    // Each receiver has its own heap block, so the raw pointer given to the updater stays valid
    // when the vector grows.
    receivers.push_back(std::make_unique<Receiver>());
    updater.Register(receivers.back().get());
  }
  bench::CountingLoop(state, "allocs/dispatch", [&] { updater.CustomUpdate(1.0f / 60); });
  // Unregisters the receivers while they still exist; the vector destroys them on return.
  for (auto& receiver : receivers)
    updater.Unregister(receiver.get());
}
BENCHMARK(BM_UpdaterDispatchTo10kReceivers)->Unit(benchmark::kMicrosecond);

}  // namespace
