/*
 * Builds, combines, formats and parses signed tick counts. Sums that may pass 64 bits are done in
 * 128 bits or with overflow-reporting builtins, and are narrowed only after a range check, so a
 * span that does not fit becomes an error and does not wrap. Formatting is handed to
 * DateTimeFormatter. Parse and TryParse share one reader, which reports bad shape and overflow
 * separately; Parse turns them into different exceptions, TryParse into false.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTimeFormatter.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();

// Days alone can reach about 1.9e17 milliseconds, and the factor of 10,000 then passes 64 bits,
// hence the 128-bit total. Parts of mixed sign simply add up: 1 hour and -30 minutes is half an
// hour.
std::int64_t TicksFromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                            std::int64_t milliseconds) {
  // In milliseconds first: the int components cannot overflow that, and the range check stays exact.
  const __int128 total = (static_cast<__int128>(days) * 86'400'000 + hours * 3'600'000 + minutes * 60'000 +
                          seconds * 1000 + milliseconds) *
                         TimeSpan::TicksPerMillisecond;
  if (total > kMaxTicks || total < kMinTicks)
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  return static_cast<std::int64_t>(total);
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
  // Tested first so that NaN gets its own exception; the negated comparison below would otherwise
  // report it as overflow.
  if (std::isnan(value))
    throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  const double ticks = value * static_cast<double>(ticksPerUnit);
  // 2^63 is the first double beyond the range; the negative end is exactly representable.
  if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0)
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  // The cast drops the fraction: 0.00019 milliseconds is about 1.9 ticks and becomes 1. It is
  // defined only because the range was checked above.
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(TicksFromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(TicksFromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
  return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t sum = 0;
  // The builtin reports overflow instead of performing a signed addition whose overflow would be
  // undefined.
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const {
  // The minimum is -2^63, and 2^63 is one more than the largest tick count, so it has no negation.
  if (ticks_ == kMinTicks)
    throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

// Goes through Negate, so the minimum value throws here too.
TimeSpan TimeSpan::Duration() const {
  return ticks_ < 0 ? Negate() : *this;
}

std::string TimeSpan::ToString() const {
  // The invariant culture keeps this text the same whatever the current culture is.
  return DateTimeFormatter::ToString(*this, "c", Culture::Invariant());
}

std::string TimeSpan::ToString(std::string_view format) const {
  return DateTimeFormatter::ToString(*this, format, Culture::Current());
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
  return DateTimeFormatter::ToString(*this, format, culture);
}

namespace {

// A cursor over the text that moves only past characters it accepts: a failed Take leaves the
// position alone, so the caller can try another separator.
class SpanReader {
 public:
  explicit SpanReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipWhite() {
    while (!AtEnd() && (text_[pos_] == ' ' || (text_[pos_] >= '\t' && text_[pos_] <= '\r')))
      ++pos_;
  }
  // Up to `maxDigits` decimal digits; false when there is none. `count` receives how many were read.
  bool Digits(std::int64_t& value, int maxDigits, int& count) {
    value = 0;
    count = 0;
    // Stops at the limit and leaves surplus digits unread: with a limit of 2, "123" yields 12, and
    // the remaining '3' fails the caller's next check. The limit also keeps the value far from
    // overflow.
    while (!AtEnd() && count < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    return count > 0;
  }
  bool Digits(std::int64_t& value, int maxDigits) {
    int count = 0;
    return Digits(value, maxDigits, count);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Ticks of the span, or false when the text does not have the shape; `overflow` is set for a span
// beyond the range. Shapes: d | [d.]h:mm[:ss[.f]] | d:h:mm:ss[.f], the fraction up to seven digits.
bool ReadSpan(std::string_view text, std::int64_t& ticks, bool& overflow) {
  overflow = false;
  SpanReader reader(text);
  reader.SkipWhite();
  const bool negative = reader.Take('-');
  std::int64_t days = 0;
  std::int64_t parts[4] = {};
  int count = 0;
  // This number may turn out to be days or hours, so it is allowed eight digits; hours are held to
  // 23 further down.
  if (!reader.Digits(parts[count++], 8)) return false;
  // A point here means the number just read was days, so the parts start again with the hours. A
  // colon must follow them, which rejects "1.5".
  if (reader.Take('.')) {
    days = parts[0];
    count = 0;
    if (!reader.Digits(parts[count++], 2)) return false;
    if (reader.Peek() != ':') return false;
  }
  // Afterwards the count tells the shape: 1 is days alone, 2 is h:mm, 3 is h:mm:ss and 4 is
  // d:h:mm:ss.
  while (count < 4 && reader.Take(':')) {
    if (!reader.Digits(parts[count++], 2)) return false;
  }
  std::int64_t fraction = 0;
  // A fraction needs seconds before it: in "1:30.5" the point is left unread and the end check
  // fails.
  if (count >= 3 && reader.Take('.')) {
    int digits = 0;
    if (!reader.Digits(fraction, 7, digits)) return false;
    // Scales the digits to ticks: ".5" reads 5 from one digit, and six more zeros make 5,000,000
    // ticks, half a second.
    for (; digits < 7; ++digits)
      fraction *= 10;
  }
  reader.SkipWhite();
  if (!reader.AtEnd()) return false;

  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  if (count == 1) {
    days = parts[0];
  } else if (count == 4) {
    if (days != 0) return false;  // "1.2:03:04:05"
    days = parts[0];
    hours = parts[1];
    minutes = parts[2];
    seconds = parts[3];
  } else {
    hours = parts[0];
    minutes = parts[1];
    seconds = parts[2];
  }
  // Unlike the constructors, text may not carry parts over: "24:00" fails.
  if (hours > 23 || minutes > 59 || seconds > 59) return false;
  // "1:02:03.5" gives 36,000,000,000 + 1,200,000,000 + 30,000,000 + 5,000,000 = 37,235,000,000
  // ticks.
  const __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                         hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                         seconds * TimeSpan::TicksPerSecond + fraction;
  // The sign is applied before the range check because the minimum's magnitude is one tick more
  // than the maximum; checking the magnitude would reject it.
  const __int128 signedTotal = negative ? -total : total;
  if (signedTotal > kMaxTicks || signedTotal < kMinTicks) {
    overflow = true;
    return false;
  }
  ticks = static_cast<std::int64_t>(signedTotal);
  return true;
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
  std::int64_t ticks = 0;
  bool overflow = false;
  if (ReadSpan(text, ticks, overflow)) return TimeSpan(ticks);
  if (overflow)
    throw std::overflow_error(
        "The TimeSpan string was not recognized as a valid TimeSpan: it is out of range.");
  throw FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  std::int64_t ticks = 0;
  bool overflow = false;
  // Reset before reading, so a failure leaves a zero span.
  result = TimeSpan();
  if (!ReadSpan(text, ticks, overflow)) return false;
  result = TimeSpan(ticks);
  return true;
}

}  // namespace engine
