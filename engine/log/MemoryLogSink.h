#pragma once
// A sink that keeps every entry in memory, for tests that check what was logged.
// Usage: MemoryLogSink log; ScopedLogSink scope(log); ... EXPECT_TRUE(log.Contains(LogType::Error, "x"));

#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

class MemoryLogSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;

  // Whether an entry of `type` has `text` anywhere in its message.
  bool Contains(LogType type, std::string_view text) const;
  std::size_t Count(LogType type) const;
  std::size_t Count() const;
  std::vector<LogEntry> Entries() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
