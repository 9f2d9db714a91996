// The bridge's half of a callback from the plug-in: OnCallback(String, boolean) on a proxy, unboxed and
// delivered to a native callback at once.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "support/CountingLoop.h"

namespace {

void BM_ProxyCallbackDeliveredAtOnce(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  std::size_t received = 0;
  auto proxy = tapfit::ZnAndroidJavaCallback::ProxyCallback(
      [&](const std::string& id, bool ok) { received += id.size() + ok; }, -1);
  const std::vector<engine::JavaKind> kinds{engine::JavaKind::String, engine::JavaKind::Bool};
  const engine::JavaArgs args{"achievement_first_win", true};
  bench::CountingLoop(state, "allocs/call", [&] { proxy->Invoke("OnCallback", kinds, args); });
  benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_ProxyCallbackDeliveredAtOnce);

}  // namespace
