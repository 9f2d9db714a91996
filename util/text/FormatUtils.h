#pragma once
// Elapsed seconds as minutes and seconds ("01:15"), the form every analytics "time" parameter uses.

#include <string>

namespace tapfit {

class FormatUtils {
 public:
  FormatUtils() = delete;

  static constexpr const char* TIME_FORMAT = "{0:#00}:{1:00}";

  // Whole minutes (at least two digits, more when needed) and whole seconds: 0 -> 00:00,
  // 75.4 -> 01:15, 6000 -> 100:00. The seconds are floor(seconds) mod 60 with the dividend's sign, so a
  // negative time reads -1 minute and negative seconds: -30 -> -01:-30.
  static std::string FormatTime(float seconds);
};

}  // namespace tapfit
