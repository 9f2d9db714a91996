// The device preference store: flushing to its SQLite file (WAL, synchronous FULL), and reads and writes
// in memory. The goal: a flush of 1,000 changed keys in one transaction takes under 20 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/CountingLoop.h"

namespace {

namespace fs = std::filesystem;

// Measures flushing preferences to a database file, with many changed keys or just one, and
// setting and getting them in memory. BenchFolder supplies a private temporary directory for the
// file-backed runs and must be declared before the store, so that the store is destroyed first and
// the directory is removed after it. FillStore prepares the keys for every benchmark, and its
// repeating order of int, float and string is what the read benchmark's steps of three depend on.
class BenchFolder {
 public:
  // The process id and the name keep parallel runs and different benchmarks apart. Anything left
  // under the same path is deleted first, so the store starts without an old file.
  explicit BenchFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("tapfit-bench-" + std::to_string(getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path File() const { return path_ / "prefs.sqlite"; }

 private:
  fs::path path_;
};

// A third of each kind, as a game's settings and progress would mix them.
std::vector<std::string> FillStore(engine::PreferenceStore& store, int count, int round) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    // Key names depend only on the index, so a later round overwrites the same keys instead of
    // adding new ones.
    keys.push_back("settings/key_" + std::to_string(i));
    switch (i % 3) {
      case 0:
        // Values differ between rounds for the same key: with count 1000, key 3 is 3 in round 0
        // and 2003 in round 2. That gives every key a real change to flush.
        store.SetInt(keys.back(), round * count + i);
        break;
      case 1:
        store.SetFloat(keys.back(), static_cast<float>(round) + 0.25f * static_cast<float>(i));
        break;
      default:
        store.SetString(keys.back(), "round " + std::to_string(round) + " value " + std::to_string(i));
    }
  }
  return keys;
}

void BM_PreferenceStoreFlush1000ChangedKeys(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  BenchFolder folder("flush1000");
  engine::PreferenceStore store(folder.File());
  // Round 0 is stored before timing starts, so the timed flushes update existing keys and do not
  // pay for creating them.
  FillStore(store, 1000, 0);
  if (!store.Flush()) state.SkipWithError("the first flush failed");
  // Starts at 1 because round 0 would repeat the values already stored.
  int round = 1;
  for (auto _ : state) {
    // Building keys and setting values is left out of the time; only the flush is measured.
    state.PauseTiming();
    FillStore(store, 1000, round++);
    state.ResumeTiming();
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
  state.counters["keys/flush"] = 1000;
}
// Real time is used because a flush waits on the disk, and CPU time would miss that wait.
BENCHMARK(BM_PreferenceStoreFlush1000ChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a save-immediately write costs: one changed key, one transaction.
void BM_PreferenceStoreFlushOneChangedKey(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  BenchFolder folder("flush1");
  engine::PreferenceStore store(folder.File());
  FillStore(store, 1000, 0);
  if (!store.Flush()) state.SkipWithError("the first flush failed");
  int value = 0;
  for (auto _ : state) {
    // The increment makes the value new on every pass, so each flush has something to write. The
    // set itself is timed along with the flush.
    store.SetInt("current_level", ++value);
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_PreferenceStoreFlushOneChangedKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferenceStoreSetIntInMemory(benchmark::State& state) {
  engine::PreferenceStore store;
  std::vector<std::string> keys = FillStore(store, 1000, 0);
  std::int32_t value = 0;
  bench::CountingLoop(
      state, "allocs/set",
      [&] {
        // Sets every key as an int, including those filled as floats or strings, with a value that
        // differs from the previous one.
        for (const std::string& key : keys)
          store.SetInt(key, ++value);
      },
      [&] { store.Flush(); },  // memory only: clears the change list so each round starts alike
      static_cast<double>(keys.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_PreferenceStoreSetIntInMemory)->Unit(benchmark::kMicrosecond);

void BM_PreferenceStoreSetStringInMemory(benchmark::State& state) {
  engine::PreferenceStore store;
  std::vector<std::string> keys = FillStore(store, 1000, 0);
  // At 43 characters it does not fit a string's inline buffer in the common standard libraries, so
  // a fresh copy needs heap memory.
  const std::string value = "a value longer than the small-string buffer";
  bench::CountingLoop(
      state, "allocs/set",
      [&] {
        for (const std::string& key : keys)
          store.SetString(key, value);
      },
      [&] { store.Flush(); }, static_cast<double>(keys.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_PreferenceStoreSetStringInMemory)->Unit(benchmark::kMicrosecond);

void BM_PreferenceStoreGetInMemory(benchmark::State& state) {
  engine::PreferenceStore store;
  std::vector<std::string> keys = FillStore(store, 1000, 0);
  bench::CountingLoop(
      state, "allocs/get",
      [&] {
        // Each step reads one int, one float and the presence of one string key, matching the
        // kinds FillStore gave them. Testing i + 2 keeps all three indices in range: with 1,000
        // keys the last step starts at 996.
        for (std::size_t i = 0; i + 2 < keys.size(); i += 3) {
          benchmark::DoNotOptimize(store.GetInt(keys[i]));
          benchmark::DoNotOptimize(store.GetFloat(keys[i + 1]));
          benchmark::DoNotOptimize(store.HasKey(keys[i + 2]));
        }
      },
      static_cast<double>(keys.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_PreferenceStoreGetInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
