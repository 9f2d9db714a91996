#pragma once
// Adds a sink to the engine log for the lifetime of this object.

#include "engine/log/Log.h"
#include "engine/log/LogSink.h"

namespace engine {

class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink& sink) : sink_(sink) { Log::AddSink(&sink_); }
  ~ScopedLogSink() { Log::RemoveSink(&sink_); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink& sink_;
};

}  // namespace engine
