/*
 * Reads a date-time from text by trying four layouts in turn: ISO, RFC 1123, the culture's short
 * date with an optional time, and a time alone. Each parser moves a Reader over the trimmed text,
 * fills a fresh Fields and succeeds only if it uses up the whole text. The first success goes to
 * Build, which checks the ranges and makes the DateTime. Text with a zone ends as local time, and
 * text without one keeps its clock reading as Unspecified.
 */
#include "engine/time/DateTimeParser.h"

#include <array>
#include <optional>

namespace engine {
namespace {

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Only A to Z are folded; the bytes of other characters pass unchanged and must match exactly.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // An empty prefix never matches; otherwise a culture with an empty AM designator would make
  // ReadTime take every time as morning.
  if (prefix.empty() || text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
  }
  return true;
}

// A cursor over text it does not own. The Take methods leave the position alone when they fail,
// but Number may already have passed some digits, so the parsers give up when it fails instead of
// trying something else at that place.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  std::string_view Rest() const { return text_.substr(pos_); }
  void Skip(std::size_t count) { pos_ += count; }
  bool Take(char c) {
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
  }
  bool TakeText(std::string_view token) {
    if (token.empty() || text_.compare(pos_, token.size(), token) != 0) return false;
    pos_ += token.size();
    return true;
  }
  bool TakeIgnoreCase(std::string_view token) {
    if (!StartsWithIgnoreCase(Rest(), token)) return false;
    pos_ += token.size();
    return true;
  }
  void SkipWhite() {
    while (!AtEnd() && IsWhite(text_[pos_]))
      ++pos_;
  }
  // Between `minDigits` and `maxDigits` digits; `count` receives how many.
  bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
    int read = 0;
    value = 0;
    while (!AtEnd() && read < maxDigits && IsDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_++] - '0');
      ++read;
    }
    if (count) *count = read;
    return read >= minDigits;
  }
  // Digits of a fraction of a second as ticks: the first seven count, the rest are dropped.
  bool Fraction(std::int64_t& ticks) {
    int read = 0;
    ticks = 0;
    while (!AtEnd() && IsDigit(text_[pos_])) {
      if (read < 7) {
        ticks = ticks * 10 + (text_[pos_] - '0');
        ++read;
      }
      ++pos_;
    }
    if (read == 0) return false;
    // Scales a short fraction up to ticks: ".5" reads 5, which is multiplied by ten six times to
    // 5000000.
    for (; read < 7; ++read)
      ticks *= 10;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Holds the parts much as written; Build validates the ranges. An offset of 0 means UTC, while an
// empty one means that the text named no zone.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fraction = 0;  // ticks
  bool hasDate = false;
  // Minutes east of UTC when the text named a moment (a 'Z' or an offset).
  std::optional<int> offsetMinutes;
};

bool ValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

bool Build(const Fields& fields, DateTime& result) {
  int year = fields.year;
  int month = fields.month;
  int day = fields.day;
  if (!fields.hasDate) {
    const DateTime today = DateTime::Today();
    year = today.Year();
    month = today.Month();
    day = today.Day();
  }
  // Both range tests come before the DateTime is constructed. 24:00 and a second of 60 are
  // refused.
  if (!ValidDate(year, month, day)) return false;
  if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) return false;
  const DateTimeKind kind = fields.offsetMinutes ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  std::int64_t ticks =
      DateTime(year, month, day, fields.hour, fields.minute, fields.second, kind).Ticks() + fields.fraction;
  if (!fields.offsetMinutes) {
    result = DateTime(ticks, kind);
    return true;
  }
  // East of UTC is ahead, so the offset is subtracted: 12:00+02:00 is 10:00 UTC. Near the ends
  // this can leave the supported range, as 0001-01-01T00:00+01:00 does, hence the check before
  // constructing.
  ticks -= static_cast<std::int64_t>(*fields.offsetMinutes) * TimeSpan::TicksPerMinute;
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return false;
  result = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  return true;
}

// 'Z', or +hh, +hhmm, +hh:mm (and the same with '-').
bool ReadZone(Reader& reader, Fields& fields) {
  if (reader.Take('Z') || reader.Take('z')) {
    fields.offsetMinutes = 0;
    return true;
  }
  // The sign is looked at before Take consumes it and is applied to the whole sum later: -05:30
  // gives -330.
  const bool negative = reader.Peek() == '-';
  if (!reader.Take('+') && !reader.Take('-')) return true;  // no zone is fine
  int hours = 0;
  int minutes = 0;
  if (!reader.Number(2, 2, hours)) return false;
  reader.Take(':');
  int count = 0;
  reader.Number(0, 2, minutes, &count);
  // Minutes are either absent or two digits, so +05 and +0530 pass and +05:3 does not.
  if (count == 1 || hours > 14 || minutes > 59) return false;
  fields.offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

// H:mm[:ss[.fffffff]], then an optional designator of the culture or "AM"/"PM".
bool ReadTime(Reader& reader, Fields& fields, const DateTimeFormatInfo& info) {
  if (!reader.Number(1, 2, fields.hour) || !reader.Take(':') || !reader.Number(2, 2, fields.minute))
    return false;
  if (reader.Take(':')) {
    if (!reader.Number(2, 2, fields.second)) return false;
    if ((reader.Take('.') || reader.Take(',')) && !reader.Fraction(fields.fraction)) return false;
  }
  reader.SkipWhite();
  int designator = 0;  // 1 am, 2 pm
  if (reader.TakeIgnoreCase(info.amDesignator) || reader.TakeIgnoreCase("AM")) {
    designator = 1;
  } else if (reader.TakeIgnoreCase(info.pmDesignator) || reader.TakeIgnoreCase("PM")) {
    designator = 2;
  }
  // Maps the twelve-hour clock to 24 hours: 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
  // With a designator, hours 0 and 13 are refused; without one the hour is kept.
  if (designator != 0) {
    if (fields.hour < 1 || fields.hour > 12) return false;
    fields.hour = fields.hour % 12 + (designator == 2 ? 12 : 0);
  }
  return true;
}

// Takes no AM or PM: "2026-12-23 3:04 PM" fails here at the P and is then read by
// ParseCultureDate, which accepts a leading four-digit year.
bool ParseIso(std::string_view text, Fields& fields) {
  Reader reader(text);
  if (!reader.Number(4, 4, fields.year) || !reader.Take('-') || !reader.Number(1, 2, fields.month) ||
      !reader.Take('-') || !reader.Number(1, 2, fields.day))
    return false;
  fields.hasDate = true;
  if (reader.AtEnd()) return true;
  if (reader.Take('T') || reader.Take(' ')) {
    reader.SkipWhite();
    if (!reader.Number(1, 2, fields.hour) || !reader.Take(':') || !reader.Number(2, 2, fields.minute))
      return false;
    if (reader.Take(':')) {
      if (!reader.Number(2, 2, fields.second)) return false;
      if (reader.Take('.') && !reader.Fraction(fields.fraction)) return false;
    }
  }
  reader.SkipWhite();
  if (!ReadZone(reader, fields)) return false;
  reader.SkipWhite();
  return reader.AtEnd();
}

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "ddd, dd MMM yyyy HH:mm:ss GMT".
bool ParseRfc1123(std::string_view text, Fields& fields) {
  Reader reader(text);
  bool dayName = false;
  // The || stops taking names after the first match. The name only has to be present; it is not
  // compared with the date.
  for (std::string_view day : kDays)
    dayName = dayName || reader.TakeIgnoreCase(day);
  if (!dayName || !reader.Take(',')) return false;
  reader.SkipWhite();
  if (!reader.Number(1, 2, fields.day)) return false;
  reader.SkipWhite();
  // Zero stands for no match yet: it keeps the loop going and is refused after it.
  fields.month = 0;
  for (std::size_t i = 0; i < kMonths.size() && fields.month == 0; ++i) {
    if (reader.TakeIgnoreCase(kMonths[i])) fields.month = static_cast<int>(i) + 1;
  }
  if (fields.month == 0) return false;
  reader.SkipWhite();
  if (!reader.Number(4, 4, fields.year)) return false;
  reader.SkipWhite();
  if (!reader.Number(2, 2, fields.hour) || !reader.Take(':') || !reader.Number(2, 2, fields.minute) ||
      !reader.Take(':') || !reader.Number(2, 2, fields.second))
    return false;
  reader.SkipWhite();
  if (!reader.TakeIgnoreCase("GMT") && !reader.TakeIgnoreCase("UTC") && !reader.Take('Z')) return false;
  reader.SkipWhite();
  fields.hasDate = true;
  fields.offsetMinutes = 0;
  return reader.AtEnd();
}

// Where year, month and day stand in the culture's short date pattern: "MM/dd/yyyy" gives M, d, y.
std::array<char, 3> DateOrder(const DateTimeFormatInfo& info) {
  std::array<char, 3> order{};
  int found = 0;
  bool quoted = false;
  for (char c : info.shortDatePattern) {
    // Letters within single quotes are literal text and do not count. Each of the three is
    // recorded where it first appears, so "dd.MM.yyyy" gives d, M, y.
    if (c == '\'') quoted = !quoted;
    if (quoted || (c != 'y' && c != 'M' && c != 'd')) continue;
    bool seen = false;
    for (int i = 0; i < found; ++i)
      seen = seen || order[static_cast<std::size_t>(i)] == c;
    if (!seen && found < 3) order[static_cast<std::size_t>(found++)] = c;
  }
  if (found < 3) return {'M', 'd', 'y'};
  return order;
}

// Goes by the digits typed and not by the value alone: "49" is 2049, "50" is 1950, and "0049"
// stays 49.
int ExpandYear(int year, int digits) {
  if (digits > 2) return year;
  return year < 50 ? 2000 + year : 1900 + year;
}

bool TakeDateSeparator(Reader& reader, const DateTimeFormatInfo& info) {
  return reader.TakeText(info.dateSeparator) || reader.Take('/') || reader.Take('-') || reader.Take('.');
}

// Reads three numbers first and gives them their meaning afterwards, since the order depends on
// the culture and on how long the first number is.
bool ParseCultureDate(std::string_view text, Fields& fields, const DateTimeFormatInfo& info) {
  Reader reader(text);
  int numbers[3] = {};
  int digits[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !TakeDateSeparator(reader, info)) return false;
    if (!reader.Number(1, 4, numbers[i], &digits[i])) return false;
  }
  reader.Take('.');  // "23.12.2026." as some cultures write it
  std::array<char, 3> order = DateOrder(info);
  // A four-digit first number is a year whatever the culture: 2026/12/23.
  if (digits[0] > 2) order = {'y', 'M', 'd'};
  for (int i = 0; i < 3; ++i) {
    switch (order[static_cast<std::size_t>(i)]) {
      case 'y':
        fields.year = ExpandYear(numbers[i], digits[i]);
        break;
      case 'M':
        // Only a year may have more than two digits, so 12/2026/23 is refused where the day comes
        // second.
        if (digits[i] > 2) return false;
        fields.month = numbers[i];
        break;
      default:
        if (digits[i] > 2) return false;
        fields.day = numbers[i];
        break;
    }
  }
  fields.hasDate = true;
  reader.SkipWhite();
  // A zone is looked for only after a time. Anything else left over fails the final AtEnd test.
  if (!reader.AtEnd() && IsDigit(reader.Peek())) {
    if (!ReadTime(reader, fields, info)) return false;
    reader.SkipWhite();
    if (!ReadZone(reader, fields)) return false;
  }
  reader.SkipWhite();
  return reader.AtEnd();
}

// Leaves hasDate false, which makes Build put the time on today's date.
bool ParseTimeOnly(std::string_view text, Fields& fields, const DateTimeFormatInfo& info) {
  Reader reader(text);
  if (!ReadTime(reader, fields, info)) return false;
  reader.SkipWhite();
  if (!ReadZone(reader, fields)) return false;
  reader.SkipWhite();
  return reader.AtEnd();
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back()))
    text.remove_suffix(1);
  return text;
}

}  // namespace

bool DateTimeParser::TryParse(std::string_view text, const Culture& culture, DateTime& result) {
  // Set up front because Build writes result only on success, so a failed parse yields MinValue.
  result = DateTime::MinValue();
  text = Trim(text);
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  using Shape = bool (*)(std::string_view, Fields&, const DateTimeFormatInfo&);
  const Shape shapes[] = {
      [](std::string_view t, Fields& f, const DateTimeFormatInfo&) { return ParseIso(t, f); },
      [](std::string_view t, Fields& f, const DateTimeFormatInfo&) { return ParseRfc1123(t, f); },
      ParseCultureDate,
      ParseTimeOnly,
  };
  for (Shape shape : shapes) {
    // Each attempt gets new Fields, so a half-read layout leaves nothing behind. Once a layout
    // fits, the answer of Build is final: 2026-13-01 is refused without trying the others.
    Fields fields;
    if (shape(text, fields, info)) return Build(fields, result);
  }
  return false;
}

}  // namespace engine
