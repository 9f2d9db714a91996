#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {
namespace {

struct LogState {
  // Recursive so that a sink may add or remove sinks (its own scope ending) from inside Write.
  std::recursive_mutex mutex;
  std::vector<LogSink*> sinks;
  bool consoleEnabled = true;
};

// Built on first use: components log from static initialisers, before any ordering of globals is known.
LogState& State() {
  static LogState state;
  return state;
}

thread_local bool writing = false;

// Clears the flag even when a sink throws, so the thread keeps logging afterwards.
struct WritingScope {
  WritingScope() { writing = true; }
  ~WritingScope() { writing = false; }
};

void WriteConsole(const LogEntry& entry) {
  std::string line = Log::Format(entry);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Info:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
  }
  return "info";
}

void Log::Info(std::string_view message, const Object* context) {
  Write(LogType::Info, message, context);
}

void Log::Warning(std::string_view message, const Object* context) {
  Write(LogType::Warning, message, context);
}

void Log::Error(std::string_view message, const Object* context) {
  Write(LogType::Error, message, context);
}

void Log::Write(LogType type, std::string_view message, const Object* context) {
  if (writing) return;  // a sink logging about its own write would otherwise recurse without end
  // The log only reads the context's name and id; Ref wants a mutable pointer for its accessors.
  LogEntry entry{type, std::string(message), Ref<Object>(const_cast<Object*>(context))};

  LogState& state = State();
  std::lock_guard lock(state.mutex);
  WritingScope scope;
  if (state.consoleEnabled) WriteConsole(entry);
  // A sink may remove itself or another from inside Write: walk a copy, skipping any removed meanwhile,
  // so no sink misses the entry and none is reached after its removal. The copy reuses its storage.
  thread_local std::vector<LogSink*> snapshot;
  snapshot.assign(state.sinks.begin(), state.sinks.end());
  for (LogSink* sink : snapshot) {
    if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end()) sink->Write(entry);
  }
}

void Log::AddSink(LogSink* sink) {
  if (!sink) return;
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end())
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.sinks, sink);
}

bool Log::ConsoleEnabled() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.consoleEnabled;
}

void Log::SetConsoleEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleEnabled = enabled;
}

std::string Log::Format(const LogEntry& entry) {
  std::string text = "[";
  text += LogTypeName(entry.type);
  text += "] ";
  text += entry.message;
  if (const Object* context = entry.context.Get()) {
    text += " (context: ";
    text += context->Name();
    text += '#';
    text += std::to_string(context->GetInstanceID());
    text += ')';
  }
  return text;
}

}  // namespace engine
