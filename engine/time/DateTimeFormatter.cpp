/*
 * Turns date-times and time spans into text by walking a format string from left to right. The
 * public AppendTo overloads choose the path: two or more characters are a custom pattern, while
 * one letter or an empty format picks a standard one. Standard date-time letters map to patterns
 * that go through the same custom walker, but standard time spans are written directly. The
 * helpers append to the caller's string and share no other state. A malformed pattern throws
 * FormatError, and text appended before the throw stays in that string.
 */
#include "engine/time/DateTimeFormatter.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kEra = "A.D.";

// Pads with zeros on the left and never cuts: 7 with three digits gives "007", 2026 with two gives
// "2026". The zeros go ahead of everything to_chars wrote, a minus sign included, so callers pass
// magnitudes and write the sign themselves.
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  for (int i = static_cast<int>(end - buffer); i < minDigits; ++i)
    out += '0';
  out.append(buffer, end);
}

// Counts the equal characters from pos on, so "yyyy-MM" gives 4 at position 0. pos must lie inside
// the format; the result is then at least 1, which keeps the loops that step by it moving.
int RunLength(std::string_view format, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < format.size() && format[end] == format[pos])
    ++end;
  return static_cast<int>(end - pos);
}

// A quoted literal starting at `pos` (the quote); a backslash inside escapes the next character.
// Returns the position after the closing quote.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
  const char quote = format[pos++];
  while (pos < format.size()) {
    const char c = format[pos++];
    if (c == quote) return pos;
    if (c == '\\') {
      if (pos >= format.size()) throw FormatError(kBadFormat);
      out += format[pos++];
    } else {
      out += c;
    }
  }
  throw FormatError(kBadFormat);
}

// Whether a custom pattern copies a character that is no specifier: date-times do; time spans take
// none, so a bare ':' or '.' there is a mistake to report rather than text to show.
enum class BareCharacters { Copied, Refused };

// The literal text of a custom pattern at `pos`, the same for date-times and time spans: a quoted run,
// a '\' escaping one character, the '%' that makes a one-letter pattern custom ("%d"), or a bare
// character. Returns how many characters of the format it took.
std::size_t AppendLiteral(std::string& out, std::string_view format, std::size_t pos, BareCharacters bare) {
  const char c = format[pos];
  switch (c) {
    case '\'':
    case '"':
      return AppendQuoted(out, format, pos) - pos;
    case '%':
      // "%" alone or "%%" is not a pattern.
      if (pos + 1 >= format.size() || format[pos + 1] == '%') throw FormatError(kBadFormat);
      // The '%' itself writes nothing. Taking just this one character leaves the letter after it
      // to the caller's next round, where it is read as a specifier.
      return 1;
    case '\\':
      if (pos + 1 >= format.size()) throw FormatError(kBadFormat);
      out += format[pos + 1];
      return 2;
    default:
      if (bare == BareCharacters::Refused) throw FormatError(kBadFormat);
      out += c;
      return 1;
  }
}

// The first character (code point) of a designator, for "t".
std::string_view FirstCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t length = 1;
  // UTF-8 continuation bytes have 10 as their top bits, so the loop extends the cut to a whole
  // code point and does not split a multi-byte character.
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  return text.substr(0, length);
}

// Fractions of a second, `digits` of them, truncated; F drops trailing zeros.
void AppendFraction(std::string& out, std::int64_t ticksOfSecond, int digits, bool trim) {
  // A tick is the seventh decimal of a second, so dividing once for each digit not wanted
  // truncates: 1234567 ticks at three digits become 123.
  std::int64_t fraction = ticksOfSecond;
  for (int i = digits; i < 7; ++i)
    fraction /= 10;
  if (!trim) {
    AppendNumber(out, fraction, digits);
    return;
  }
  // Each zero dropped also lowers the padding width, which keeps leading zeros right: 500000 ticks
  // at three digits are 50, then 5 with a width of two, written "05". The kept > 0 test ends the
  // loop for a zero fraction, which then writes nothing.
  int kept = digits;
  while (kept > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --kept;
  }
  if (kept > 0) AppendNumber(out, fraction, kept);
}

// An offset of -330 minutes gives "-5", "-05" or "-05:30" for a length of one, two or three. The
// sign comes from the ticks and the digits from their absolute value, so hours and minutes carry
// no sign of their own. Zero counts as positive.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int length) {
  out += offsetTicks < 0 ? '-' : '+';
  const std::int64_t minutes = std::abs(offsetTicks) / TimeSpan::TicksPerMinute;
  AppendNumber(out, minutes / 60, length == 1 ? 1 : 2);
  if (length >= 3) {
    out += ':';
    AppendNumber(out, minutes % 60, 2);
  }
}

// An Unspecified value is treated as local time. The offset is the local clock reading minus the
// UTC reading of the same moment, so it is worked out for the value's own date and not for today.
std::int64_t LocalOffsetTicks(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return 0;
  const DateTime local = DateTime::SpecifyKind(value, DateTimeKind::Local);
  return local.Ticks() - local.ToUniversalTime().Ticks();
}

// Whether MMMM should take the genitive month name: the pattern also shows a day number.
bool HasDayNumber(std::string_view format) {
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Quoted text is jumped over so that a d inside it does not count as a day number.
    if (c == '\'' || c == '"') {
      const std::size_t close = format.find(c, i + 1);
      if (close == std::string_view::npos) return false;
      i = close + 1;
      continue;
    }
    const int run = RunLength(format, i);
    // Three or more d are a day name, so "dddd, MMMM" is false and "d MMMM" is true.
    if (c == 'd' && run <= 2) return true;
    i += static_cast<std::size_t>(run);
  }
  return false;
}

// Walks the pattern run by run. step starts as the whole run; the cases that handle one character
// at a time override it, as do literals, which may take more or less than the run.
void AppendCustom(std::string& out, const DateTime& value, std::string_view format, const Culture& culture) {
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  const bool genitive = HasDayNumber(format);
  const std::size_t start = out.size();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const int run = RunLength(format, i);
    std::size_t step = static_cast<std::size_t>(run);
    switch (c) {
      case 'd':
        if (run <= 2) {
          AppendNumber(out, value.Day(), run);
        } else {
          const auto day = static_cast<std::size_t>(value.GetDayOfWeek());
          out += run == 3 ? info.abbreviatedDayNames[day] : info.dayNames[day];
        }
        break;
      case 'f':
      case 'F': {
        if (run > 7) throw FormatError(kBadFormat);
        // The size before the run shows afterwards whether anything was written. An f run always
        // writes its digits, so only F can leave it unchanged.
        const std::size_t before = out.size();
        AppendFraction(out, value.Ticks() % TimeSpan::TicksPerSecond, run, c == 'F');
        // "ss.FFF" of a whole second reads "ss". Only a date-time drops the point, and only its own:
        // the text before `start` is the caller's.
        if (out.size() == before && before > start && out.back() == '.') out.pop_back();
        break;
      }
      case 'g':
        out += kEra;
        break;
      case 'h': {
        const int hour = value.Hour() % 12;
        AppendNumber(out, hour == 0 ? 12 : hour, run >= 2 ? 2 : 1);
        break;
      }
      case 'H':
        AppendNumber(out, value.Hour(), run >= 2 ? 2 : 1);
        break;
      case 'm':
        AppendNumber(out, value.Minute(), run >= 2 ? 2 : 1);
        break;
      case 's':
        AppendNumber(out, value.Second(), run >= 2 ? 2 : 1);
        break;
      case 'M': {
        const auto month = static_cast<std::size_t>(value.Month() - 1);
        if (run <= 2) {
          AppendNumber(out, value.Month(), run);
        } else if (run == 3) {
          out += info.abbreviatedMonthNames[month];
        } else {
          // The genitive name needs both a day number in the pattern and an entry from the
          // culture; an empty entry falls back to the plain month name.
          const std::string& genitiveName = info.monthGenitiveNames[month];
          out += genitive && !genitiveName.empty() ? genitiveName : info.monthNames[month];
        }
        break;
      }
      case 't': {
        const std::string& designator = value.Hour() < 12 ? info.amDesignator : info.pmDesignator;
        out += run == 1 ? FirstCharacter(designator) : std::string_view(designator);
        break;
      }
      case 'y':
        // Up to two letters show the year within its century, so 2005 is "5" for y and "05" for
        // yy. Longer runs pad the full year, and yyyyy gives "02005".
        if (run <= 2) {
          AppendNumber(out, value.Year() % 100, run);
        } else {
          AppendNumber(out, value.Year(), run);
        }
        break;
      case 'z':
        AppendOffset(out, LocalOffsetTicks(value), run);
        break;
      case 'K':
        // K is handled one letter at a time, so "KK" writes the zone twice. An Unspecified value
        // writes nothing.
        step = 1;
        if (value.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, LocalOffsetTicks(value), 3);
        }
        break;
      case ':':
        step = 1;
        out += info.timeSeparator;
        break;
      case '/':
        step = 1;
        out += info.dateSeparator;
        break;
      default:
        step = AppendLiteral(out, format, i, BareCharacters::Copied);
        break;
    }
    i += step;
  }
}

// Quoting ':' keeps it from being replaced by a culture's time separator, and quoting GMT keeps
// its M from being read as a month.
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

void AppendJoined(std::string& out, const DateTime& value, const std::string& date, const std::string& time,
                  const Culture& culture) {
  // The halves are walked as separate patterns, each with its own genitive check and its own
  // start, so an F run in the time cannot remove a point that belongs to the date.
  AppendCustom(out, value, date, culture);
  out += ' ';
  AppendCustom(out, value, time, culture);
}

// --- Time spans

void AppendSpanCustom(std::string& out, TimeSpan value, std::string_view format) {
  const std::int64_t ticks = value.Ticks();
  // Negating in unsigned arithmetic is defined even for the smallest 64-bit value, whose magnitude
  // does not fit in a signed integer. No sign is written here, so a span and its negation give the
  // same text.
  const std::uint64_t magnitude = ticks < 0
                                      ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(ticks)
                                      : static_cast<std::uint64_t>(ticks);
  // Counts whole units and wraps at the next larger one: 26 hours with a modulo of 24 gives 2.
  // Days are not passed through it, so they do not wrap.
  const auto part = [&](std::uint64_t unit, std::uint64_t modulo) {
    return static_cast<std::int64_t>(magnitude / unit % modulo);
  };
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const int run = RunLength(format, i);
    std::size_t step = static_cast<std::size_t>(run);
    switch (c) {
      case 'd':
        if (run > 8) throw FormatError(kBadFormat);
        AppendNumber(out, static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerDay), run);
        break;
      case 'h':
        if (run > 2) throw FormatError(kBadFormat);
        AppendNumber(out, part(TimeSpan::TicksPerHour, 24), run);
        break;
      case 'm':
        if (run > 2) throw FormatError(kBadFormat);
        AppendNumber(out, part(TimeSpan::TicksPerMinute, 60), run);
        break;
      case 's':
        if (run > 2) throw FormatError(kBadFormat);
        AppendNumber(out, part(TimeSpan::TicksPerSecond, 60), run);
        break;
      case 'f':
      case 'F':
        if (run > 7) throw FormatError(kBadFormat);
        // Unlike a date-time, a span keeps the point before an F run that prints nothing (ss\.F: "03.").
        AppendFraction(out, part(1, TimeSpan::TicksPerSecond), run, c == 'F');
        break;
      default:
        step = AppendLiteral(out, format, i, BareCharacters::Refused);
        break;
    }
    i += step;
  }
}

// One day, 2:03:04 and half a second reads "1:2:03:04.5" for g, "1:02:03:04.5000000" for G and
// "1.02:03:04.5000000" for c, given a culture whose decimal separator is a point. The text of c
// does not depend on the culture.
void AppendSpanStandard(std::string& out, TimeSpan value, char kind, const Culture& culture) {
  const std::int64_t ticks = value.Ticks();
  const std::uint64_t magnitude = ticks < 0
                                      ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(ticks)
                                      : static_cast<std::uint64_t>(ticks);
  const auto days = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerDay);
  const auto hours = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerHour % 24);
  const auto minutes = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerMinute % 60);
  const auto seconds = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerSecond % 60);
  const auto fraction = static_cast<std::int64_t>(magnitude % TimeSpan::TicksPerSecond);
  // The parts come from the magnitude, so the minus is written once, ahead of whichever part comes
  // first.
  if (ticks < 0) out += '-';
  const std::string& point = culture.NumberFormat().decimalSeparator;
  switch (kind) {
    case 'g':
      if (days != 0) {
        AppendNumber(out, days, 1);
        out += ':';
      }
      AppendNumber(out, hours, 1);
      break;
    case 'G':
      AppendNumber(out, days, 1);
      out += ':';
      AppendNumber(out, hours, 2);
      break;
    default:  // c
      if (days != 0) {
        AppendNumber(out, days, 1);
        out += '.';
      }
      AppendNumber(out, hours, 2);
      break;
  }
  out += ':';
  AppendNumber(out, minutes, 2);
  out += ':';
  AppendNumber(out, seconds, 2);
  if (kind == 'G') {
    out += point;
    AppendNumber(out, fraction, 7);
  } else if (fraction != 0) {
    out += kind == 'g' ? point : std::string(".");
    if (kind == 'g') {
      std::int64_t trimmed = fraction;
      int digits = 7;
      // The fraction is known not to be zero here, so this loop ends. Lowering digits with each
      // zero dropped keeps the leading ones: 500000 ticks become 5 with two digits, "05".
      while (trimmed % 10 == 0) {
        trimmed /= 10;
        --digits;
      }
      AppendNumber(out, trimmed, digits);
    } else {
      AppendNumber(out, fraction, 7);
    }
  }
}

}  // namespace

// A lone letter always means a standard format, so a one-letter custom pattern needs the '%',
// which makes it two characters long. A lone character not listed below is refused before anything
// is appended.
void DateTimeFormatter::AppendTo(std::string& out, const DateTime& value, std::string_view format,
                                 const Culture& culture) {
  if (format.size() > 1) {
    AppendCustom(out, value, format, culture);
    return;
  }
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  const Culture& invariant = Culture::Invariant();
  switch (format.empty() ? 'G' : format[0]) {
    case 'd':
      AppendCustom(out, value, info.shortDatePattern, culture);
      return;
    case 'D':
      AppendCustom(out, value, info.longDatePattern, culture);
      return;
    case 'f':
      AppendJoined(out, value, info.longDatePattern, info.shortTimePattern, culture);
      return;
    case 'F':
      AppendJoined(out, value, info.longDatePattern, info.longTimePattern, culture);
      return;
    case 'g':
      AppendJoined(out, value, info.shortDatePattern, info.shortTimePattern, culture);
      return;
    case 'G':
      AppendJoined(out, value, info.shortDatePattern, info.longTimePattern, culture);
      return;
    case 'm':
    case 'M':
      AppendCustom(out, value, info.monthDayPattern, culture);
      return;
    case 'o':
    case 'O':
      // The invariant culture fixes names and separators, so this text is the same whatever
      // culture is passed in.
      AppendCustom(out, value, kRoundTripPattern, invariant);
      return;
    case 'r':
    case 'R':
      AppendCustom(out, value, kRfc1123Pattern, invariant);
      return;
    case 's':
      AppendCustom(out, value, kSortablePattern, invariant);
      return;
    case 't':
      AppendCustom(out, value, info.shortTimePattern, culture);
      return;
    case 'T':
      AppendCustom(out, value, info.longTimePattern, culture);
      return;
    case 'u':
      AppendCustom(out, value, kUniversalSortablePattern, invariant);
      return;
    case 'U':
      AppendJoined(out, value.ToUniversalTime(), info.longDatePattern, info.longTimePattern, culture);
      return;
    case 'y':
    case 'Y':
      AppendCustom(out, value, info.yearMonthPattern, culture);
      return;
    default:
      throw FormatError(kBadFormat);
  }
}

std::string DateTimeFormatter::ToString(const DateTime& value, std::string_view format,
                                        const Culture& culture) {
  std::string out;
  AppendTo(out, value, format, culture);
  return out;
}

// The culture reaches only the standard formats; a custom pattern writes digits and its own
// literals alone. An empty format means c, and t and T are the same format.
void DateTimeFormatter::AppendTo(std::string& out, TimeSpan value, std::string_view format,
                                 const Culture& culture) {
  if (format.size() > 1) {
    AppendSpanCustom(out, value, format);
    return;
  }
  switch (format.empty() ? 'c' : format[0]) {
    case 'c':
    case 't':
    case 'T':
      AppendSpanStandard(out, value, 'c', culture);
      return;
    case 'g':
      AppendSpanStandard(out, value, 'g', culture);
      return;
    case 'G':
      AppendSpanStandard(out, value, 'G', culture);
      return;
    default:
      throw FormatError(kBadFormat);
  }
}

std::string DateTimeFormatter::ToString(TimeSpan value, std::string_view format, const Culture& culture) {
  std::string out;
  AppendTo(out, value, format, culture);
  return out;
}

}  // namespace engine
