#pragma once
// The benchmark loop with the heap allocations it makes counted, reported as a counter per iteration
// (or per item, when one iteration handles `items` of them), so a benchmark shows what it allocates
// next to what it costs.

#include <benchmark/benchmark.h>

#include <concepts>
#include <cstdint>

#include "testkit/AllocationCounter.h"

namespace bench {

inline void ReportAllocations(benchmark::State& state, const char* name, std::uint64_t allocations,
                              double items) {
  const double per = static_cast<double>(state.iterations()) * items;
  state.counters[name] = benchmark::Counter(per > 0 ? static_cast<double>(allocations) / per : 0.0);
}

// Runs `body` once per iteration. One scope spans the loop, so a body of a few nanoseconds is timed
// without the counter's reads.
template <class Body>
void CountingLoop(benchmark::State& state, const char* name, Body&& body, double items = 1.0) {
  testkit::AllocationScope scope;
  for (auto _ : state)
    body();
  ReportAllocations(state, name, scope.Count(), items);
}

// The same, with `between` run after each iteration outside the timing and the count: a reset, or the
// setup of the next round.
template <class Body, class Between>
requires std::invocable<Between&>
void CountingLoop(benchmark::State& state, const char* name, Body&& body, Between&& between,
                  double items = 1.0) {
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    testkit::AllocationScope scope;
    body();
    allocations += scope.Count();
    state.PauseTiming();
    between();
    state.ResumeTiming();
  }
  ReportAllocations(state, name, allocations, items);
}

}  // namespace bench
