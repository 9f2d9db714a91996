// The formatter's hot paths, as the JSON writer and the log use them: round-trip text of floats and
// doubles, formatted integers, a composite format appended to a reused string, and parsing a double.
// The goal: none of them allocates once the output string has its capacity.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/format/Format.h"
#include "engine/reflect/Variant.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/NumberParser.h"
#include "support/CountingLoop.h"

namespace {

using engine::Culture;
using engine::NumberFormatter;

// The fixed seed repeats the same inputs on each run with the same standard library. The divisor
// cycles from 1 to 97 (index 96 divides by 97, index 97 by 1 again), so magnitudes and digit
// counts vary.
std::vector<double> RandomDoubles(std::size_t count) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1000.0, 1000.0);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i)
    values.push_back(mantissa(random) / static_cast<double>(1 + i % 97));
  return values;
}

void BM_WriteRoundTripDouble(benchmark::State& state) {
  const std::vector<double> values = RandomDoubles(1024);
  char buffer[NumberFormatter::ShortBufferSize];
  std::size_t i = 0;
  bench::CountingLoop(state, "allocs/op", [&] {
    // The mask wraps the index without a division: i = 1024 reads values[0] again. It works only
    // while the vector holds exactly 1024 values, a power of two, so change the size and the mask
    // together.
    char* end = NumberFormatter::WriteRoundTrip(buffer, values[i++ & 1023]);
    benchmark::DoNotOptimize(end);
  });
}
BENCHMARK(BM_WriteRoundTripDouble);

void BM_AppendRoundTripFloat(benchmark::State& state) {
  const std::vector<double> values = RandomDoubles(1024);
  std::string out;
  // The buffer grows here, before counting starts, and clear() in the loop keeps the capacity. An
  // allocation in the counter therefore comes from the formatting, or from a text longer than the
  // reserve.
  out.reserve(64);
  std::size_t i = 0;
  bench::CountingLoop(state, "allocs/op", [&] {
    out.clear();
    // The cast makes this a float's round-trip text, which needs at most 9 significant digits
    // where a double may need 17.
    NumberFormatter::AppendRoundTrip(out, static_cast<float>(values[i++ & 1023]));
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_AppendRoundTripFloat);

void BM_AppendDoubleG17(benchmark::State& state) {
  const std::vector<double> values = RandomDoubles(1024);
  std::string out;
  out.reserve(64);
  std::size_t i = 0;
  bench::CountingLoop(state, "allocs/op", [&] {
    out.clear();
    // 17 significant digits are enough to restore any double exactly, so this is the
    // fixed-precision counterpart of the round-trip case above.
    NumberFormatter::AppendTo(out, values[i++ & 1023], "G17", Culture::Invariant());
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_AppendDoubleG17);

void BM_AppendIntegerD2(benchmark::State& state) {
  std::string out;
  out.reserve(64);
  int value = 0;
  bench::CountingLoop(state, "allocs/op", [&] {
    out.clear();
    // The remainder keeps the number between 0 and 99, so both paths of "D2" run: 7 is padded to
    // "07", while 42 already has its two digits.
    NumberFormatter::AppendTo(out, value++ % 100, "D2", Culture::Invariant());
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_AppendIntegerD2);

// The analytics time text: "{0:#00}:{1:00}".
void BM_FormatToMinutesSeconds(benchmark::State& state) {
  // The arguments are boxed once, outside the loop, so only the formatting is measured. These two
  // give "62:05": the second number is padded to two digits.
  const std::vector<engine::Variant> args{engine::Variant(62), engine::Variant(5)};
  std::string out;
  out.reserve(64);
  bench::CountingLoop(state, "allocs/op", [&] {
    out.clear();
    engine::FormatTo(out, Culture::Invariant(), "{0:#00}:{1:00}", args);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_FormatToMinutesSeconds);

void BM_ParseDouble(benchmark::State& state) {
  std::vector<std::string> texts;
  // The texts are made before the loop, so neither formatting nor building the strings enters the
  // figures.
  for (double value : RandomDoubles(1024))
    texts.push_back(NumberFormatter::ToString(value, "R", Culture::Invariant()));
  std::size_t i = 0;
  bench::CountingLoop(state, "allocs/op", [&] {
    double value = 0;
    // Both the success flag and the parsed value are kept observable; otherwise the optimiser
    // could drop work whose result nobody reads.
    benchmark::DoNotOptimize(engine::NumberParser::TryParse(texts[i++ & 1023], Culture::Invariant(), value));
    benchmark::DoNotOptimize(value);
  });
}
BENCHMARK(BM_ParseDouble);

}  // namespace
