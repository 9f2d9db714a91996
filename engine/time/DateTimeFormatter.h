#pragma once
// Date-times and time spans to text, by format string and culture.
//
// Date-time standard formats (one letter): d short date, D long date, f long date + short time,
// F long date + long time, g short date + short time, G (and the empty format) short date + long time,
// M/m month and day, O/o round trip yyyy-MM-ddTHH:mm:ss.fffffffK, R/r "ddd, dd MMM yyyy HH:mm:ss GMT",
// s sortable yyyy-MM-ddTHH:mm:ss, t short time, T long time, u yyyy-MM-dd HH:mm:ssZ, U the F form of
// the UTC moment, Y/y year and month. O, R, s and u are the same in every culture; r and u write the
// value as it is (no conversion to UTC). Another single letter throws FormatError.
//
// Custom patterns: d dd (day), ddd dddd (day name), M MM MMM MMMM (month), y yy yyy yyyy yyyyy (year),
// h hh (1..12), H HH, m mm, s ss, f..fffffff (fractions), F..FFFFFFF (fractions, trailing zeros and a
// lone point dropped), t tt (AM/PM designator), K (Z, the local offset, or nothing), z zz zzz (offset
// from UTC of the local zone; +00:00 for a UTC value), g gg (era "A.D."), ':' and '/' (the culture's
// separators), 'quoted' and "quoted" literals, '\' escaping one character, '%' making a one-letter
// pattern custom ("%d"). Any other character is copied. An unterminated quote, a trailing '\' or a
// run of more than seven f's throws FormatError.

#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class DateTimeFormatter {
 public:
  DateTimeFormatter() = delete;

  static void AppendTo(std::string& out, const DateTime& value, std::string_view format,
                       const Culture& culture = Culture::Current());
  static std::string ToString(const DateTime& value, std::string_view format,
                              const Culture& culture = Culture::Current());

  // See TimeSpan::ToString for the formats.
  static void AppendTo(std::string& out, TimeSpan value, std::string_view format,
                       const Culture& culture = Culture::Current());
  static std::string ToString(TimeSpan value, std::string_view format,
                              const Culture& culture = Culture::Current());
};

}  // namespace engine
