/*
 * Passes diagnostics on to the engine log; the header's templates ask Enable first, and the
 * writers here do not ask again.
 */
#include "foundation/debug/CustomDebug.h"

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/log/Log.h"

namespace tapfit {

bool CustomDebug::Enable() {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  // Without a running engine the gate is shut, so such messages are dropped.
  return running && running->GetApplication().IsDebugBuild();
}

void CustomDebug::WriteText(engine::LogType type, std::string_view text, const engine::Object* context) {
  engine::Log::Write(type, text, context);
}

void CustomDebug::WriteFormatted(engine::LogType type, std::string_view format,
                                 const std::vector<engine::Variant>& args) {
  std::string text;
  try {
    text = engine::Format(format, args);
  } catch (const engine::FormatError& error) {
    // A diagnostic must never take its caller down; say what was wrong instead.
    engine::Log::Error("Bad log format \"" + std::string(format) + "\": " + error.what());
    // The error replaces the message, whatever log type was asked for.
    return;
  }
  // The format calls take no context object, so none is passed on.
  engine::Log::Write(type, text, nullptr);
}

}  // namespace tapfit
