#pragma once
// One line of the engine log: its severity, its text and the engine object it is about, if any.

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

enum class LogType { Info, Warning, Error };

struct LogEntry {
  LogType type = LogType::Info;
  std::string message;
  Ref<Object> context;  // empty when none was given or the object has been destroyed since
};

// "info", "warning" or "error".
const char* LogTypeName(LogType type);

}  // namespace engine
