/*
 * Checks how log messages reach sinks and the console: severity, context, formatting, registration
 * and use from several threads. The log is global, so the fixture turns the console off around
 * each test and the sinks are registered for a limited scope. A MemoryLogSink collects the
 * entries, and the tests read them back from it.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  // The console switch outlives the test, so it is turned on again for whatever runs next.
  void TearDown() override { Log::SetConsoleEnabled(true); }

  MemoryLogSink sink;
};

TEST_F(LogTest, SinkReceivesEachSeverityWithItsContext) {
  ScopedLogSink scope(sink);
  Object context("Player");
  Log::Info("hello");
  Log::Warning("careful", &context);
  Log::Error("broken");

  std::vector<LogEntry> entries = sink.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, LogType::Info);
  EXPECT_EQ(entries[0].message, "hello");
  EXPECT_FALSE(entries[0].context);
  EXPECT_EQ(entries[1].type, LogType::Warning);
  EXPECT_EQ(entries[1].context.Get(), &context);
  // Contains matches a part of the message, here "rok" in "broken", but only among entries of the
  // given severity.
  EXPECT_TRUE(sink.Contains(LogType::Error, "rok"));
  EXPECT_FALSE(sink.Contains(LogType::Info, "broken"));
  EXPECT_EQ(sink.Count(LogType::Warning), 1u);
}

TEST_F(LogTest, FormatNamesSeverityAndLiveContext) {
  auto context = std::make_unique<Object>("Door");
  LogEntry entry{LogType::Warning, "stuck", Ref<Object>(context.get())};
  std::string expected = "[warning] stuck (context: Door#" + std::to_string(context->GetInstanceID()) + ")";
  EXPECT_EQ(Log::Format(entry), expected);

  context.reset();  // a destroyed context is left out rather than read
  EXPECT_EQ(Log::Format(entry), "[warning] stuck");
  EXPECT_EQ(Log::Format({LogType::Info, "a", {}}), "[info] a");
  EXPECT_EQ(Log::Format({LogType::Error, "b", {}}), "[error] b");
}

TEST_F(LogTest, ConsoleWritesFormattedLineToStderrUnlessDisabled) {
  // Undoes the fixture's setting for this test alone; the captured text must hold the first error
  // and not the second.
  Log::SetConsoleEnabled(true);
  ::testing::internal::CaptureStderr();
  Log::Error("boom");
  Log::SetConsoleEnabled(false);
  Log::Error("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] boom\n");
}

TEST_F(LogTest, RemovedSinkHearsNothingAndDoubleAddDeliversOnce) {
  {
    ScopedLogSink scope(sink);
    // The sink is already registered by the scope. The second add must neither double the delivery
    // nor leave it registered when the scope ends.
    Log::AddSink(&sink);
    Log::Info("inside");
  }
  Log::Info("outside");
  EXPECT_EQ(sink.Count(), 1u);
}

// Removes itself (and logs) from inside Write: neither must deadlock, recurse or starve the next sink.
class SelfRemovingSink : public LogSink {
 public:
  void Write(const LogEntry&) override {
    ++writes;
    Log::Error("logged from a sink");
    Log::RemoveSink(this);
  }
  int writes = 0;
};

TEST_F(LogTest, SinkMayLogAndRemoveItselfDuringWrite) {
  SelfRemovingSink first;
  // Registered ahead of `sink`, so it removes itself while a later sink is still waiting for the
  // same entry.
  Log::AddSink(&first);
  ScopedLogSink scope(sink);

  Log::Info("one");
  Log::Info("two");

  EXPECT_EQ(first.writes, 1);
  ASSERT_EQ(sink.Count(), 2u);  // the nested message was dropped, the following sink missed nothing
  EXPECT_FALSE(sink.Contains(LogType::Error, "from a sink"));
}

TEST_F(LogTest, EntriesFromManyThreadsAllArrive) {
  ScopedLogSink scope(sink);
  std::vector<std::thread> threads;
  // Four threads with 200 messages each give the 800 expected below; a lost update in the log or
  // the sink would lower the count.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i)
        Log::Warning("worker");
    });
  }
  // All threads must have finished before the entries are counted.
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(sink.Count(LogType::Warning), 800u);
}

}  // namespace
}  // namespace engine
