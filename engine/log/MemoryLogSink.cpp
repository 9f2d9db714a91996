/*
 * Stores a copy of each entry in a vector; the mutex taken by writes and queries alike lets one
 * thread inspect the entries while others log.
 */
#include "engine/log/MemoryLogSink.h"

#include <algorithm>

namespace engine {

void MemoryLogSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

// The match is case-sensitive, and an empty text matches any message of that type.
bool MemoryLogSink::Contains(LogType type, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.type == type && entry.message.find(text) != std::string::npos;
  });
}

std::size_t MemoryLogSink::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [&](const LogEntry& entry) { return entry.type == type; }));
}

std::size_t MemoryLogSink::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::vector<LogEntry> MemoryLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  // Copied under the lock, so later writes do not disturb the caller's vector.
  return entries_;
}

void MemoryLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
