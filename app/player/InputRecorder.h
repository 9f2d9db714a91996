#pragma once
// --record FILE: writes every input report the engine's input receives, with the frame that applies it,
// one InputRecord line each. Lines are buffered and written out by Flush (at exit); the file is created
// or emptied when the recorder opens it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/input/InputState.h"
#include "engine/time/Clock.h"

namespace tapfit {

class InputRecorder {
 public:
  // Opens `path` and observes `input` until destroyed; none, with the reason in `error`, when the file
  // cannot be opened. `clock` numbers the frames; both must outlive the recorder.
  static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& path, engine::InputState& input,
                                             const engine::Clock& clock, std::string& error);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Writes out every line so far; false, with the reason in `error`, when the file did not take them.
  bool Flush(std::string& error);
  std::int64_t RecordedCount() const { return recorded_; }

 private:
  struct Key {};

 public:
  InputRecorder(Key, std::filesystem::path path, std::ofstream out, engine::InputState& input,
                const engine::Clock& clock);

 private:
  void Record(const engine::InputState::Report& report);

  std::filesystem::path path_;
  std::ofstream out_;
  engine::InputState& input_;
  const engine::Clock& clock_;
  std::int64_t recorded_ = 0;
};

}  // namespace tapfit
