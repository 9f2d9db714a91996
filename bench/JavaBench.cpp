// The in-process Java runtime: a static call with a string argument, and a proxy round trip (a static
// call handing over a proxy that the Java side calls back at once with an int), through the class handle
// the bridge uses. No trace is observing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaProxy.h"
#include "support/CountingLoop.h"

namespace {

using engine::JavaKind;

constexpr const char* kClass = "bench.JavaBench";

class Receiver : public engine::JavaProxy {
 public:
  Receiver() : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {
    ImplementVoid("OnCallback", {JavaKind::Int},
                  [this](engine::JavaArgsView args) { sum += args[0].AsInt(); });
  }
  std::int64_t sum = 0;
};

const engine::InProcessClassRegistrar kBenchClass(engine::InProcessClass{
    kClass,
    {
        {"Take", {JavaKind::String}, JavaKind::Void, [](auto) { return engine::JavaValue(); }},
        {"CallBack",
         {JavaKind::Proxy},
         JavaKind::Void,
         [](auto args) {
           static const engine::JavaSignature kInt{JavaKind::Int};
           const engine::JavaValue answer[] = {std::int32_t{1}};
           args[0].AsProxy()->Invoke("OnCallback", kInt, answer);
           return engine::JavaValue();
         }},
    },
    {}});

// The arguments are made for each call, as a service writes it: CallStatic("...", {"text"}).
void BM_InProcessStaticCallWithString(benchmark::State& state) {
  const engine::JavaClass type(kClass);
  bench::CountingLoop(state, "allocs/call", [&] { type.CallStatic("Take", {"Press Back to exit"}); });
}
BENCHMARK(BM_InProcessStaticCallWithString);

void BM_InProcessProxyRoundTrip(benchmark::State& state) {
  const engine::JavaClass type(kClass);
  auto receiver = std::make_shared<Receiver>();
  const engine::JavaArgs args{receiver};
  bench::CountingLoop(state, "allocs/call", [&] { type.CallStatic("CallBack", args); });
  benchmark::DoNotOptimize(receiver->sum);
}
BENCHMARK(BM_InProcessProxyRoundTrip);

}  // namespace
