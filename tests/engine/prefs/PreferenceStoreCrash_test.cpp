// A writer process killed at chosen points of its flush loop must leave a database that holds exactly
// one generation: the last one it reported as committed, or the one it was committing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kIntKeys = 120;
constexpr int kStringKeys = 80;
constexpr int kTrials = 20;
constexpr int kWriterFlushLimit = 5000;          // the writer stops by itself should the parent never kill it
constexpr int kPipeTimeoutMilliseconds = 10000;  // a guard against a hung writer, never reached when sound

enum class Phase : std::int32_t { Started = 1, Committed = 2 };
struct Report {
  Phase phase;
  std::int32_t generation;
};

std::string IntKey(int i) {
  return "int/" + std::to_string(i);
}
std::string StringKey(int i) {
  return "string/" + std::to_string(i);
}
std::string StringValue(int generation) {
  return "generation " + std::to_string(generation) + std::string(40, '.');
}

void Send(int fd, Phase phase, int generation) {
  Report report{phase, generation};
  // Smaller than PIPE_BUF, so each report arrives whole.
  if (write(fd, &report, sizeof report) != sizeof report) _exit(3);
}

// The child's whole life: continue from the stored generation, one flush per generation.
[[noreturn]] void RunWriter(const fs::path& file, int reportFd) {
  std::vector<std::string> intKeys;
  std::vector<std::string> stringKeys;
  for (int i = 0; i < kIntKeys; ++i)
    intKeys.push_back(IntKey(i));
  for (int i = 0; i < kStringKeys; ++i)
    stringKeys.push_back(StringKey(i));
  PreferenceStore store(file);
  int generation = store.GetInt("generation");
  for (int n = 0; n < kWriterFlushLimit; ++n) {
    ++generation;
    for (const std::string& key : intKeys)
      store.SetInt(key, generation);
    const std::string text = StringValue(generation);
    for (const std::string& key : stringKeys)
      store.SetString(key, text);
    store.SetFloat("generation as float", static_cast<float>(generation));
    store.SetInt("generation", generation);
    Send(reportFd, Phase::Started, generation);
    if (!store.Flush()) _exit(2);
    Send(reportFd, Phase::Committed, generation);
  }
  _exit(0);
}

// Reads one report; false at the writer's end (or when it stalls past the guard).
bool Receive(int fd, Report& report) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, kPipeTimeoutMilliseconds) != 1) return false;
  return read(fd, &report, sizeof report) == sizeof report;
}

// Kills and reaps the writer however the trial ends.
class Writer {
 public:
  Writer(const fs::path& file) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      RunWriter(file, fds[1]);
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~Writer() {
    Kill();
    if (readFd_ >= 0) close(readFd_);
  }
  bool Started() const { return pid_ > 0 && readFd_ >= 0; }
  int ReadFd() const { return readFd_; }
  // Returns the wait status.
  int Kill() {
    if (pid_ <= 0) return status_;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
  int status_ = 0;
};

TEST(PreferenceStoreCrashTest, AKilledWriterLeavesOneWholeGeneration) {
  Log::SetConsoleEnabled(false);
  MemoryLogSink log;
  ScopedLogSink logScope(log);
  prefstest::TempFolder folder;
  const fs::path file = folder / "prefs.sqlite";
  std::mt19937 random(20240611u);
  int stored = 0;

  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Where to kill: right after the writer starts, or finishes, its k-th flush of this run, then after
    // a spin of a chosen length, so kills land before, inside and after the commit.
    const int flushes = std::uniform_int_distribution<int>(1, 4)(random);
    const Phase killAfter =
        std::uniform_int_distribution<int>(0, 1)(random) ? Phase::Started : Phase::Committed;
    const int spin = std::uniform_int_distribution<int>(0, 2000000)(random);

    int lastCommitted = stored;
    {
      Writer writer(file);
      ASSERT_TRUE(writer.Started());
      for (;;) {
        Report report{};
        ASSERT_TRUE(Receive(writer.ReadFd(), report)) << "the writer stopped early";
        if (report.phase == Phase::Committed) lastCommitted = report.generation;
        if (report.phase == killAfter && report.generation == stored + flushes) break;
      }
      for (int i = 0; i < spin; ++i)
        __asm__ __volatile__("" ::: "memory");  // a delay the optimiser keeps
      int status = writer.Kill();
      ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended with status " << status;
      Report report{};
      while (read(writer.ReadFd(), &report, sizeof report) == sizeof report)
        if (report.phase == Phase::Committed) lastCommitted = report.generation;
    }

    PreferenceStore store(file);
    const int generation = store.GetInt("generation", -1);
    EXPECT_TRUE(generation == lastCommitted || generation == lastCommitted + 1)
        << "stored " << generation << ", last committed " << lastCommitted;
    EXPECT_EQ(store.Count(), static_cast<std::size_t>(kIntKeys + kStringKeys + 2));
    EXPECT_EQ(store.GetFloat("generation as float"), static_cast<float>(generation));
    int mismatches = 0;
    for (int i = 0; i < kIntKeys; ++i)
      mismatches += store.GetInt(IntKey(i), -1) != generation;
    for (int i = 0; i < kStringKeys; ++i)
      mismatches += store.GetString(StringKey(i)) != StringValue(generation);
    ASSERT_EQ(mismatches, 0) << "a torn flush at generation " << generation;
    stored = generation;
  }
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
  Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
