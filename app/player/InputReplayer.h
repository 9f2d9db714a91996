#pragma once
// --replay FILE: feeds recorded input reports (InputRecord lines) back to the engine's input, each at the
// frame it was recorded for. The whole file is read and checked before the run starts, so a bad file
// stops the run before its first frame: the error names the file and the line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/player/InputRecord.h"
#include "engine/input/InputState.h"

namespace tapfit {

class InputReplayer {
 public:
  // The records of `path`; none, with "FILE:LINE: reason" in `error`, when the file cannot be read or a
  // line is not a record. Blank lines are skipped; frames must not go back from one line to the next.
  static std::unique_ptr<InputReplayer> Load(const std::filesystem::path& path, std::string& error);
  // The same for text already read; `name` stands for the file in errors.
  static std::unique_ptr<InputReplayer> Parse(std::string_view text, std::string_view name,
                                              std::string& error);

  explicit InputReplayer(std::vector<InputRecord> records) : records_(std::move(records)) {}

  // Queues into `input` the records of `frame`, the frame about to begin; records of earlier frames that
  // were never fed (a run that skipped frames) go first, in their order.
  void FeedFrame(std::int64_t frame, engine::InputState& input);

  std::size_t Count() const { return records_.size(); }
  std::size_t Fed() const { return next_; }
  bool Finished() const { return next_ == records_.size(); }

 private:
  std::vector<InputRecord> records_;  // in frame order
  std::size_t next_ = 0;
};

}  // namespace tapfit
