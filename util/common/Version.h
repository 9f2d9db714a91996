#pragma once
// A version number major.minor[.build[.revision]]: parsed from text, compared part by part, written back.

#include <compare>
#include <string>
#include <string_view>

namespace tapfit {

class Version {
 public:
  // 0.0
  Version() = default;
  // Build and revision -1 mean "not given"; a given part must not be negative (std::out_of_range).
  Version(int major, int minor, int build = -1, int revision = -1);

  int Major() const { return major_; }
  int Minor() const { return minor_; }
  int Build() const { return build_; }
  int Revision() const { return revision_; }

  // Two to four dot-separated non-negative integers (invariant digits, spaces around each allowed).
  // Parse throws engine::FormatError for anything else; TryParse returns false and leaves 0.0.
  static Version Parse(std::string_view text);
  static bool TryParse(std::string_view text, Version& result);

  // The parts that were given: "1.2", "1.2.3", "1.2.3.4".
  std::string ToString() const;

  // Part by part; a missing part (-1) comes before 0, so 1.2 < 1.2.0.
  friend auto operator<=>(const Version&, const Version&) = default;
  friend bool operator==(const Version&, const Version&) = default;

 private:
  int major_ = 0;
  int minor_ = 0;
  int build_ = -1;
  int revision_ = -1;
};

}  // namespace tapfit
