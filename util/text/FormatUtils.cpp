#include "util/text/FormatUtils.h"

#include <cmath>

#include "engine/format/Format.h"

namespace tapfit {

std::string FormatUtils::FormatTime(float seconds) {
  // In double: seconds / 60 in float can round up to the next whole minute (3599.9999 / 60 -> 60).
  const double value = seconds;
  // Adding 0 turns a negative zero (-0 s, or the remainder of -60 s) into 0, which the formatter would
  // otherwise write as "-00".
  const double minutes = std::floor(value / 60.0) + 0.0;
  const double secs = std::fmod(std::floor(value), 60.0) + 0.0;
  return engine::Format(TIME_FORMAT, minutes, secs);
}

}  // namespace tapfit
