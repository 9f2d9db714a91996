#pragma once
// The debug log gate: every diagnostic of the system goes through here and reaches the engine log only
// in a debug build. When the gate is shut nothing is converted or formatted.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/format/Format.h"
#include "engine/log/LogEntry.h"

namespace tapfit {

class CustomDebug {
 public:
  CustomDebug() = delete;

  // A build-symbol name; nothing reads it.
  static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

  // True exactly when a running engine reports a debug build; read on every call.
  static bool Enable();

  // `message` is text or any value the formatter can show (numbers, enumerations, engine objects).
  template <class M>
  static void Log(const M& message, const engine::Object* context = nullptr) {
    Write(engine::LogType::Info, message, context);
  }
  template <class M>
  static void LogWarning(const M& message, const engine::Object* context = nullptr) {
    Write(engine::LogType::Warning, message, context);
  }
  template <class M>
  static void LogError(const M& message, const engine::Object* context = nullptr) {
    Write(engine::LogType::Error, message, context);
  }

  // Composite format text: "{0}", "{1,5}", "{{" (see engine/format/Format.h).
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    WriteFormat(engine::LogType::Info, format, args...);
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    WriteFormat(engine::LogType::Warning, format, args...);
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    WriteFormat(engine::LogType::Error, format, args...);
  }

 private:
  template <class M>
  static void Write(engine::LogType type, const M& message, const engine::Object* context) {
    if (!Enable()) return;
    if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      WriteText(type, std::string_view(message), context);
    } else {
      WriteText(type, engine::FormatValue(engine::ToFormatArgument(message)), context);
    }
  }

  template <class... Args>
  static void WriteFormat(engine::LogType type, std::string_view format, const Args&... args) {
    if (!Enable()) return;
    WriteFormatted(type, format, std::vector<engine::Variant>{engine::ToFormatArgument(args)...});
  }

  static void WriteText(engine::LogType type, std::string_view text, const engine::Object* context);
  static void WriteFormatted(engine::LogType type, std::string_view format,
                             const std::vector<engine::Variant>& args);
};

}  // namespace tapfit
