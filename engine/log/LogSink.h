#pragma once
// Receives every entry of the engine log. Sinks are not owned by the log: whoever creates one adds it
// with Log::AddSink and removes it before it goes away (ScopedLogSink does both).

#include "engine/log/LogEntry.h"

namespace engine {

class LogSink {
 public:
  virtual ~LogSink() = default;
  // Called with the log's lock held, so entries arrive one at a time even from several threads.
  // Anything a sink logs from inside Write is dropped rather than fed back into the sinks.
  virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace engine
