#pragma once
// How a culture writes dates and times: the patterns behind the standard formats, the names of months
// and days, and the separators that '/' and ':' stand for in a pattern.

#include <array>
#include <string>

namespace engine {

struct DateTimeFormatInfo {
  std::string shortDatePattern = "MM/dd/yyyy";         // "d"
  std::string longDatePattern = "dddd, dd MMMM yyyy";  // "D"
  std::string shortTimePattern = "HH:mm";              // "t"
  std::string longTimePattern = "HH:mm:ss";            // "T"
  std::string monthDayPattern = "MMMM dd";             // "M"
  std::string yearMonthPattern = "yyyy MMMM";          // "Y"
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The month names as they read after a day number ("23 декабря"); empty when they are the same.
  std::array<std::string, 12> monthGenitiveNames{};
  // Sunday first.
  std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

}  // namespace engine
