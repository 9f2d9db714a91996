#pragma once
// The general date-time parser: text in one of the common shapes to a DateTime.
//
// Accepted, around optional whitespace:
// - ISO 8601: yyyy-MM-dd, then optionally 'T' or a space and HH:mm[:ss[.fffffff]], then optionally
//   'Z' or an offset (+hh:mm, +hhmm, +hh). With 'Z' or an offset the text names a moment: the result is
//   the local time of that moment, kind Local. Without one the result is Unspecified.
// - The culture's short date order (month, day and year positions taken from its short date
//   pattern: MM/dd/yyyy in the invariant culture, dd.MM.yyyy in de-DE), with '/', '-', '.' or the
//   culture's own separator, a year of 4 digits or 2 (00..49 is 20xx, 50..99 is 19xx); then
//   optionally a time H:mm[:ss[.fffffff]] with an optional AM/PM designator (the culture's or
//   "AM"/"PM"), and optionally 'Z'.
// - "ddd, dd MMM yyyy HH:mm:ss GMT" (the R format), read as UTC and returned as local time.
// - A time alone: today's date (from the engine's clock) at that time.
// Day names, month names other than in the R form, and text after the date-time fail.

#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"

namespace engine {

class DateTimeParser {
 public:
  DateTimeParser() = delete;

  // On failure `result` is DateTime::MinValue().
  static bool TryParse(std::string_view text, const Culture& culture, DateTime& result);
};

}  // namespace engine
