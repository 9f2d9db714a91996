#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// glibc moves its mmap and trim thresholds after the first large block is freed, so with its defaults
// a benchmark's figures depend on which benchmarks ran before it (a cold heap hands every freed
// document back to the kernel and faults it in again on the next iteration). Fix them where glibc
// itself ends up once a process has freed a large block. TAPFIT_BENCH_HEAP=default keeps glibc's own.
void FixHeapThresholds() {
  const char* heap = std::getenv("TAPFIT_BENCH_HEAP");
  if (heap && std::strcmp(heap, "default") == 0) return;
  constexpr int kMmapThreshold = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, 2 * kMmapThreshold);
}

}  // namespace

int main(int argc, char** argv) {
  FixHeapThresholds();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
