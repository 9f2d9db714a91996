/*
 * Turns dotted text into a range-checked version and back. Parse wraps TryParse, which splits the
 * text, reads each piece as an integer and builds the result through the checking constructor; -1
 * marks a part not given, from there through to ToString.
 */
#include "util/common/Version.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberParser.h"

namespace tapfit {

namespace {

// Empty pieces are kept, so "1..2" gives three. The views point into `text`, which must outlive
// them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

Version::Version(int major, int minor, int build, int revision)
    : major_(major), minor_(minor), build_(build), revision_(revision) {
  if (major < 0 || minor < 0) throw std::out_of_range("Version: major and minor must not be negative");
  // A revision needs a build before it: (1, 2, -1, 4) throws.
  if (build < -1 || revision < -1 || (build == -1 && revision != -1))
    throw std::out_of_range("Version: build and revision must be -1 (absent) or not negative");
}

bool Version::TryParse(std::string_view text, Version& result) {
  result = Version();
  const std::vector<std::string_view> parts = SplitAtDots(text);
  if (parts.size() < 2 || parts.size() > 4) return false;
  // Preset to the absent marks: "1.2" fills two slots and leaves build and revision at -1.
  int values[4] = {0, 0, -1, -1};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Refusing negatives here keeps the constructor below from throwing and "1.2.-1" from passing
    // as an absent build.
    if (!engine::NumberParser::TryParse(parts[i], engine::Culture::Invariant(), values[i]) || values[i] < 0)
      return false;
  }
  result = Version(values[0], values[1], values[2], values[3]);
  return true;
}

Version Version::Parse(std::string_view text) {
  Version result;
  if (!TryParse(text, result))
    throw engine::FormatError("Version: \"" + std::string(text) + "\" is not a version");
  return result;
}

std::string Version::ToString() const {
  std::string text = std::to_string(major_) + "." + std::to_string(minor_);
  if (build_ >= 0) text += "." + std::to_string(build_);
  if (revision_ >= 0) text += "." + std::to_string(revision_);
  return text;
}

}  // namespace tapfit
