/*
 * Turns each report the input announces into a line of text on a file stream that stays open for
 * the recorder's whole life. The constructor hooks an observer that calls Record, and the
 * destructor unhooks it before the last flush.
 */
#include "app/player/InputRecorder.h"

#include <utility>

#include "app/player/InputRecord.h"

namespace tapfit {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& path,
                                                   engine::InputState& input, const engine::Clock& clock,
                                                   std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the input record " + path.string();
    return nullptr;
  }
  return std::make_unique<InputRecorder>(Key{}, path, std::move(out), input, clock);
}

InputRecorder::InputRecorder(Key, std::filesystem::path path, std::ofstream out, engine::InputState& input,
                             const engine::Clock& clock)
    : path_(std::move(path)), out_(std::move(out)), input_(input), clock_(clock) {
  input_.SetReportObserver([this](const engine::InputState::Report& report) { Record(report); });
}

InputRecorder::~InputRecorder() {
  // The observer holds this object's address, so it has to go before the members do.
  input_.SetReportObserver({});
  std::string ignored;
  Flush(ignored);
}

// With FrameCount at 11 the line says frame 12.
void InputRecorder::Record(const engine::InputState::Report& report) {
  // A report waits for the next frame's start, whether it came between frames or during one.
  const auto frame = static_cast<int>(clock_.FrameCount() + 1);
  out_ << InputRecord::From(frame, report).ToLine() << '\n';
  ++recorded_;
}

bool InputRecorder::Flush(std::string& error) {
  out_.flush();
  // Stream errors stick, so a write that failed earlier in Record also shows here, even when this
  // flush has nothing left to do.
  if (out_) return true;
  error = "could not write the input record " + path_.string();
  return false;
}

}  // namespace tapfit
