#pragma once
// The engine log: three severities, an optional context object, fanned out to the added sinks and to a
// console sink on stderr that is on by default. Process-wide and safe to call from any thread.

#include <string>
#include <string_view>

#include "engine/log/LogEntry.h"

namespace engine {

class LogSink;

class Log {
 public:
  Log() = delete;

  static void Info(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // Non-owning. Adding a sink twice has no effect; removing one that is not there is ignored.
  // Once RemoveSink returns, the sink is not called again.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);

  static bool ConsoleEnabled();
  static void SetConsoleEnabled(bool enabled);

  // The console form: "[warning] text" plus " (context: name#id)" when the entry has a live context.
  static std::string Format(const LogEntry& entry);
};

}  // namespace engine
