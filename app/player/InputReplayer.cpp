/*
 * Reads recorded input into memory, checks it line by line and hands it out frame by frame. Load
 * passes the whole text to Parse, which gives up at the first bad line. FeedFrame then moves one
 * cursor forward through the records, so each is queued at most once.
 */
#include "app/player/InputReplayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace tapfit {

std::unique_ptr<InputReplayer> InputReplayer::Load(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot read the input record";
    return nullptr;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path.string() + ": cannot read the input record";
    return nullptr;
  }
  return Parse(text, path.string(), error);
}

std::unique_ptr<InputReplayer> InputReplayer::Parse(std::string_view text, std::string_view name,
                                                    std::string& error) {
  std::vector<InputRecord> records;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    // Without a final line feed, find gives npos, which min cuts down to the text's end: "ab\ncd"
    // yields 0 to 2, then 3 to 5.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before the blank-line test, so that errors give the line's real place in the file.
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;

    std::string reason;
    std::optional<InputRecord> record = InputRecord::Parse(line, reason);
    // Equal frames pass, since one frame can take several reports. FeedFrame needs this order
    // because it stops at the first later record.
    if (record && !records.empty() && record->frame < records.back().frame) {
      reason = "frame " + std::to_string(record->frame) + " comes after frame " +
               std::to_string(records.back().frame);
      record.reset();
    }
    if (!record) {
      error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + reason;
      return nullptr;
    }
    records.push_back(std::move(*record));
  }
  return std::make_unique<InputReplayer>(std::move(records));
}

void InputReplayer::FeedFrame(std::int64_t frame, engine::InputState& input) {
  for (; next_ < records_.size() && records_[next_].frame <= frame; ++next_)
    input.Replay(records_[next_].ToReport());
}

}  // namespace tapfit
