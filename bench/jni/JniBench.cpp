// The JNI runtime against a real Java VM: a static call with a string argument, and a proxy round trip
// (a static call whose Java method calls the proxy back once). Compare with the in-process runtime's.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/jni/JniRuntime.h"

namespace {

constexpr const char* kSample = "tapfit.testplugin.Sample";

void UseJni() {
  static const bool installed = [] {
    engine::JavaInterop::Install(
        std::make_unique<engine::JniRuntime>(engine::JniOptions{{TAPFIT_JAVA_CLASS_PATH}, {"-Xmx64m"}}));
    return true;
  }();
  (void)installed;
}

class Counter : public engine::JavaProxy {
 public:
  Counter() : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {
    ImplementVoid("OnCallback", {engine::JavaKind::Int}, [this](engine::JavaArgsView) { ++calls; });
  }
  std::int64_t calls = 0;
};

void BM_JniStaticCallWithString(benchmark::State& state) {
  UseJni();
  const engine::JavaClass sample(kSample);
  const engine::JavaArgs args{"Press Back to exit"};
  for (auto _ : state)
    sample.CallStatic("Take", args);
}
BENCHMARK(BM_JniStaticCallWithString);

void BM_JniStaticCallWithStringResult(benchmark::State& state) {
  UseJni();
  const engine::JavaClass sample(kSample);
  const engine::JavaArgs args{"Press Back to exit"};
  for (auto _ : state)
    benchmark::DoNotOptimize(sample.CallStatic<std::string>("Echo", args));
}
BENCHMARK(BM_JniStaticCallWithStringResult);

void BM_JniProxyRoundTrip(benchmark::State& state) {
  UseJni();
  const engine::JavaClass sample(kSample);
  auto counter = std::make_shared<Counter>();
  const engine::JavaArgs args{counter, std::int32_t{1}};
  for (auto _ : state)
    sample.CallStatic<std::int32_t>("Calls", args);
  state.counters["callbacks"] = static_cast<double>(counter->calls);
}
BENCHMARK(BM_JniProxyRoundTrip);

// Java calling the proxy 1000 times in one static call: the cost of one callback alone.
void BM_JniProxyCallback(benchmark::State& state) {
  UseJni();
  const engine::JavaClass sample(kSample);
  auto counter = std::make_shared<Counter>();
  const engine::JavaArgs args{counter, std::int32_t{1000}};
  for (auto _ : state)
    sample.CallStatic<std::int32_t>("Calls", args);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_JniProxyCallback);

}  // namespace
