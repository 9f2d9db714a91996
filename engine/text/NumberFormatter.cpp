/*
 * Formats integers and floating values by a standard format (a letter and a precision) or a custom
 * pattern, with the symbols of a culture. ParseStandard decides between the two. Except on direct
 * paths such as plain decimal and hex integers, a value is first reduced to a Digits record by
 * FromInteger or FromFloating, rounded where needed, and then laid out after whatever the caller's
 * string already holds. Layouts other than AppendCustom do not round, so the rounding before them
 * must match the decimals they print. The round-trip writers put culture-free text into a raw
 * buffer instead.
 */
#include "engine/text/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";
// Precision digits a standard format may carry.
constexpr int kMaxPrecision = 999;
// Room for the fixed form of the largest double with the largest precision.
constexpr int kMaxDigits = 1400;

// --- A number as decimal digits

// value = 0.d1 d2 ... dn x 10^scale, with no trailing zeros; no digits means zero.
struct Digits {
  // Only the first count characters are set and there is no terminator. The size covers the 309
  // integer digits of the largest double, a point and 999 decimals, plus the two further decimals
  // that P asks for.
  char text[kMaxDigits];
  int count = 0;
  int scale = 0;
  bool negative = false;
  // Floating values keep a minus on a zero result ("-0", "-0.00"); integers never show one.
  bool floating = false;

  bool IsZero() const { return count == 0; }
  // Positions before the first digit and past the last read as '0', so layouts can walk over
  // leading and stripped zeros without bounds tests of their own.
  char At(int i) const { return i >= 0 && i < count ? text[i] : '0'; }
  // scale stays as it is while digits remain, so 1200 becomes "12" with scale 4. Zero has one
  // form, count 0 and scale 0, which IsZero and the layouts rely on.
  void StripTrailingZeros() {
    while (count > 0 && text[count - 1] == '0')
      --count;
    if (count == 0) scale = 0;
  }
};

// Reads the digits and exponent of std::to_chars output ("123.45", "1.2345e+02").
void ReadChars(const char* first, const char* last, Digits& digits) {
  // Leading zeros are not stored but still shift the scale. For "0.05" the zero before the point
  // adds and takes back one, the zero after it takes one more, and "5" is stored with scale -1,
  // that is 0.5 x 10^-1. The negative flag is left to the caller.
  digits.count = 0;
  int integerDigits = 0;
  bool afterPoint = false;
  int exponent = 0;
  for (const char* p = first; p < last; ++p) {
    const char c = *p;
    if (c == '.') {
      afterPoint = true;
    } else if (c == 'e') {
      // from_chars accepts a leading '-' but not a '+', so the plus is stepped over.
      std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
      break;
    } else {
      if (!afterPoint) ++integerDigits;
      if (c == '0' && digits.count == 0) {
        --integerDigits;  // a leading zero moves the first digit one place right
        continue;
      }
      digits.text[digits.count++] = c;
    }
  }
  digits.scale = integerDigits + exponent;
  digits.StripTrailingZeros();
}

void FromInteger(std::uint64_t magnitude, bool negative, Digits& digits) {
  const auto end = std::to_chars(digits.text, digits.text + kMaxDigits, magnitude).ptr;
  digits.count = static_cast<int>(end - digits.text);
  // Set from the full length, before stripping removes zeros that still count towards the
  // magnitude.
  digits.scale = digits.count;
  digits.negative = negative && magnitude != 0;
  digits.floating = false;
  digits.StripTrailingZeros();
}

enum class Mode { Shortest, Significant, Fixed };

// Digits of a finite floating value: its shortest round-trip form, `precision` significant digits, or
// rounded to `precision` decimals. The last two are exact, ties to even.
template <class F>
void FromFloating(F value, Mode mode, int precision, Digits& digits) {
  // signbit also sees the minus of -0.0, which a comparison with zero would miss.
  digits.negative = std::signbit(value);
  digits.floating = true;
  const F magnitude = std::abs(value);
  char buffer[kMaxDigits];
  std::to_chars_result result{};
  switch (mode) {
    case Mode::Shortest:
      result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific);
      break;
    case Mode::Significant:
      // Scientific precision counts only the digits after the point, hence the - 1; callers must
      // pass a precision of at least 1.
      result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific,
                             precision - 1);
      break;
    case Mode::Fixed:
      result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::fixed, precision);
      break;
  }
  ReadChars(buffer, result.ptr, digits);
}

// Keeps the digits before position `pos` (counted from the first digit), rounding half away from zero
// on the digits themselves.
void RoundAt(Digits& digits, int pos) {
  // Digits past the end are zeros, so there is nothing to round.
  if (pos >= digits.count) return;
  // The first digit lies beyond the place that decides the rounding, so the result is zero: 0.004
  // to one decimal has scale -2 and pos -1. At pos 0 the first digit itself still decides, and
  // 0.06 to one decimal becomes 0.1.
  if (pos < 0) {
    digits.count = 0;
    digits.scale = 0;
    return;
  }
  const bool up = digits.text[pos] >= '5';
  digits.count = pos;
  if (up) {
    // A carry turns nines into zeros, which are dropped rather than stored. 9.96 to two digits
    // loses both nines, so a single 1 is written and scale goes from 1 to 2, giving 10.
    while (digits.count > 0 && digits.text[digits.count - 1] == '9')
      --digits.count;
    if (digits.count == 0) {
      digits.text[0] = '1';
      digits.count = 1;
      ++digits.scale;
    } else {
      ++digits.text[digits.count - 1];
    }
  }
  digits.StripTrailingZeros();
}

// --- Layouts

void AppendSign(std::string& out, const Digits& digits, const NumberFormatInfo& info) {
  if (digits.negative && (!digits.IsZero() || digits.floating)) out += info.negativeSign;
}

// The integer digits, with group separators every three digits when `group` is not null.
void AppendIntegerPart(std::string& out, const Digits& digits, const std::string* group) {
  if (digits.scale <= 0) {
    out += '0';
    return;
  }
  for (int i = 0; i < digits.scale; ++i) {
    out += digits.At(i);
    // Integer digits still to come decide the separators, so groups are counted from the point:
    // 1234567 gets one with 6 left and one with 3 left.
    const int left = digits.scale - 1 - i;
    if (group && left > 0 && left % 3 == 0) out += *group;
  }
}

// Prints the digits as they are, cutting whatever lies past `decimals`, so they must be rounded
// beforehand. 0.05 (digit "5", scale -1) with three decimals reads positions -1, 0 and 1 and gives
// "0.050".
void AppendFixed(std::string& out, const Digits& digits, int decimals, const NumberFormatInfo& info,
                 bool grouped) {
  AppendIntegerPart(out, digits, grouped ? &info.groupSeparator : nullptr);
  if (decimals <= 0) return;
  out += info.decimalSeparator;
  for (int i = 0; i < decimals; ++i)
    out += digits.At(digits.scale + i);
}

// minDigits pads the exponent with zeros but never shortens it: 5 with three digits and a plus
// gives "E+005".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign,
                    const NumberFormatInfo& info) {
  out += letter;
  if (exponent < 0) {
    out += info.negativeSign;
  } else if (plusSign) {
    out += info.positiveSign;
  }
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), std::abs(exponent)).ptr;
  const int length = static_cast<int>(end - buffer);
  for (int i = length; i < minDigits; ++i)
    out += '0';
  out.append(buffer, end);
}

// d.ddd (exactly `decimals` of them) and the exponent with at least three digits: the E format.
void AppendScientific(std::string& out, const Digits& digits, int decimals, char letter,
                      const NumberFormatInfo& info) {
  out += digits.At(0);
  if (decimals > 0) {
    out += info.decimalSeparator;
    for (int i = 1; i <= decimals; ++i)
      out += digits.At(i);
  }
  // Zero has scale 0, which would come out as exponent -1, so its exponent is set to 0.
  AppendExponent(out, digits.IsZero() ? 0 : digits.scale - 1, letter, 3, true, info);
}

// The G layout: fixed unless the point lies beyond `threshold` digits or more than four zeros follow it.
void AppendGeneral(std::string& out, const Digits& digits, int threshold, char letter,
                   const NumberFormatInfo& info) {
  // The sign is the caller's task, written before this call; a negative floating zero therefore
  // still reads "-0".
  if (digits.IsZero()) {
    out += '0';
    return;
  }
  const int scale = digits.scale;
  // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes 1E-05.
  if (scale > threshold || scale < -3) {
    out += digits.text[0];
    if (digits.count > 1) {
      out += info.decimalSeparator;
      out.append(digits.text + 1, static_cast<std::size_t>(digits.count - 1));
    }
    AppendExponent(out, scale - 1, letter, 2, true, info);
    return;
  }
  AppendIntegerPart(out, digits, nullptr);
  // All the digits went into the integer part, so no separator is written.
  if (digits.count <= scale) return;
  out += info.decimalSeparator;
  // A negative scale counts the zeros between the point and the first digit: 0.05 has scale -1 and
  // needs one.
  for (int i = scale; i < 0; ++i)
    out += '0';
  const int from = scale > 0 ? scale : 0;
  out.append(digits.text + from, static_cast<std::size_t>(digits.count - from));
}

// Expects digits already multiplied by 100 and rounded to `decimals`. The number is built without
// a sign, because the culture's pattern decides where the minus goes relative to the number and
// the symbol.
void AppendPercent(std::string& out, const Digits& digits, int decimals, const NumberFormatInfo& info) {
  const bool negative = digits.negative && (!digits.IsZero() || digits.floating);
  std::string number;
  AppendFixed(number, digits, decimals, info, true);
  const std::string& n = number;
  const std::string& p = info.percentSymbol;
  const std::string& m = info.negativeSign;
  if (!negative) {
    switch (info.percentPositivePattern) {
      case 1:
        out += n + p;
        return;
      case 2:
        out += p + n;
        return;
      case 3:
        out += p + " " + n;
        return;
      // Pattern 0 and any value outside the known ones end here.
      default:
        out += n + " " + p;
        return;
    }
  }
  switch (info.percentNegativePattern) {
    case 1:
      out += m + n + p;
      return;
    case 2:
      out += m + p + n;
      return;
    case 3:
      out += p + m + n;
      return;
    case 4:
      out += p + n + m;
      return;
    case 5:
      out += n + m + p;
      return;
    case 6:
      out += n + p + m;
      return;
    case 7:
      out += m + p + " " + n;
      return;
    case 8:
      out += n + " " + p + m;
      return;
    case 9:
      out += p + " " + n + m;
      return;
    case 10:
      out += p + " " + m + n;
      return;
    case 11:
      out += n + m + " " + p;
      return;
    default:
      out += m + n + " " + p;
      return;
  }
}

// --- Format strings

struct Standard {
  // The defaults make an empty format mean G without a precision.
  char letter = 'G';   // as written
  // Kept apart from 0 because "F" takes the culture's number of decimals while "F0" prints none.
  int precision = -1;  // -1 when none was given
};

// A letter and up to three digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& standard) {
  if (format.empty()) return true;
  const char c = format[0];
  // A letter alone passes as standard even if no format uses it; the callers then reject it with
  // FormatError. A pattern starting with '0' or '#' is custom.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  int precision = -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    const char d = format[i];
    if (d < '0' || d > '9') return false;
    // The first digit replaces the -1. The limit is tested after each digit, so the value cannot
    // overflow.
    precision = (precision < 0 ? 0 : precision * 10) + (d - '0');
    if (precision > kMaxPrecision) throw FormatError(kBadFormat);
  }
  standard.letter = c;
  standard.precision = precision;
  return true;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The sections of a custom pattern, split at ';' outside quotes and escapes.
struct Sections {
  // Positive, negative and zero sections, in that order. They are views into the format string,
  // which must outlive them.
  std::string_view text[3];
  int count = 0;

  // An absent or empty section falls back to the first.
  bool Has(int index) const { return index < count && !text[index].empty(); }
  std::string_view Get(int index) const { return Has(index) ? text[index] : text[0]; }
};

Sections SplitSections(std::string_view format) {
  Sections sections;
  std::size_t start = 0;
  std::size_t i = 0;
  // Stops after two separators, which leaves the last array slot for the section added after the
  // loop.
  while (i < format.size() && sections.count < 2) {
    const char c = format[i];
    if (c == ';') {
      sections.text[sections.count++] = format.substr(start, i - start);
      start = ++i;
    } else if (c == '\\') {
      // The escaped character is skipped with its backslash, so "\;" does not split. A backslash
      // at the very end moves i past the end, which ends the loop.
      i += 2;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = format.find(c, i + 1);
      // An unclosed quote swallows the rest of the format, separators included.
      i = close == std::string_view::npos ? format.size() : close + 1;
    } else {
      ++i;
    }
  }
  // The third section runs to the end (a further ';' is part of it, and so ignored as text).
  std::size_t end = format.size();
  if (sections.count == 2) {
    for (std::size_t k = start; k < format.size(); ++k) {
      if (format[k] == ';') {
        end = k;
        break;
      }
    }
  }
  sections.text[sections.count++] = format.substr(std::min(start, format.size()), end - std::min(start, end));
  return sections;
}

constexpr std::string_view kPerMille = "\u2030";

// What a custom section asks for, read before any digit is placed.
struct Picture {
  int digitCount = 0;                               // 0 and # places, both sides of the point
  int decimalPos = -1;                              // places before the point
  int firstZero = std::numeric_limits<int>::max();  // index of the first 0 place
  int lastZero = 0;                                 // one past the last 0 place
  // Set when a comma stands between two digit places on the left of the point.
  bool grouping = false;
  int scaleAdjust = 0;  // powers of ten: % +2, per mille +3, each scaling comma -3
  bool scientific = false;
};

// Measures a section without writing anything; AppendCustom then walks the same text again. Both
// must agree on what counts as a quote, an escape or an exponent, or the counted places would not
// match those filled.
Picture ReadPicture(std::string_view section) {
  Picture picture;
  int commaAt = -1;
  int commaCount = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    switch (c) {
      case '#':
        ++picture.digitCount;
        break;
      case '0':
        // The starting value, the int maximum, means that no 0 place has been seen; AppendCustom
        // relies on it being above any decimalPos.
        if (picture.firstZero == std::numeric_limits<int>::max()) picture.firstZero = picture.digitCount;
        ++picture.digitCount;
        picture.lastZero = picture.digitCount;
        break;
      case '.':
        if (picture.decimalPos < 0) picture.decimalPos = picture.digitCount;
        break;
      case ',':
        // A comma before the first digit place or after the point has no effect.
        if (picture.digitCount > 0 && picture.decimalPos < 0) {
          if (commaAt >= 0) {
            // Commas in a row at the same place are counted together, since they may turn out to
            // be scaling commas. A comma at a later place proves that the earlier ones stood
            // between digits, so they mean grouping and the count restarts.
            if (commaAt == picture.digitCount) {
              ++commaCount;
              break;
            }
            picture.grouping = true;
          }
          commaAt = picture.digitCount;
          commaCount = 1;
        }
        break;
      case '%':
        picture.scaleAdjust += 2;
        break;
      case '\\':
        ++i;
        break;
      case '\'':
      case '"':
        ++i;
        while (i < section.size() && section[i] != c)
          ++i;
        break;
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        if (j < section.size() && (section[j] == '+' || section[j] == '-')) ++j;
        // Only an E followed by at least one 0, with an optional sign between, is an exponent. Its
        // zeros are stepped over here so that they are not counted as digit places.
        if (j < section.size() && section[j] == '0') {
          picture.scientific = true;
          while (j < section.size() && section[j] == '0')
            ++j;
          i = j - 1;
        }
        break;
      }
      default:
        // The per mille sign takes several bytes in UTF-8, so it is matched as a string rather
        // than as a case.
        if (section.compare(i, kPerMille.size(), kPerMille) == 0) {
          picture.scaleAdjust += 3;
          i += kPerMille.size() - 1;
        }
        break;
    }
  }
  // Without a point, all places are integer places.
  if (picture.decimalPos < 0) picture.decimalPos = picture.digitCount;
  if (commaAt >= 0) {
    // Commas directly before the point, or after the last place when there is none, divide by a
    // thousand each. "0,," has two at place 1 and shows 1234567 as 1; "#,##0," both groups and
    // scales, and shows it as 1,235.
    if (commaAt == picture.decimalPos) {
      picture.scaleAdjust -= 3 * commaCount;
    } else {
      picture.grouping = true;
    }
  }
  return picture;
}

// Fills a custom pattern in two passes: the picture gives the rounding position, then the section
// is walked again to place digits and literals. It changes `digits`, so the caller cannot use them
// afterwards as the original value.
void AppendCustom(std::string& out, Digits& digits, std::string_view format, const NumberFormatInfo& info) {
  const Sections sections = SplitSections(format);
  int sectionIndex = digits.IsZero() ? 2 : digits.negative ? 1 : 0;
  if (!sections.Has(sectionIndex)) sectionIndex = 0;
  std::string_view section = sections.Get(sectionIndex);
  Picture picture = ReadPicture(section);
  if (!digits.IsZero()) {
    digits.scale += picture.scaleAdjust;
    // Keeps the integer digits plus one digit for each place after the point. 1234.567 in "0.00"
    // has scale 4, three places and one before the point, so pos is 6 and the digits become
    // 123457. A scientific pattern fills its places from the first digit, so it keeps as many
    // digits as places.
    const int pos =
        picture.scientific ? picture.digitCount : digits.scale + picture.digitCount - picture.decimalPos;
    RoundAt(digits, pos);
    // A value may become zero only through rounding: 0.001 in "0.00;-0.00;zero" starts in the
    // first section and ends as "zero". The picture must be read again because the places belong
    // to the section.
    if (digits.IsZero() && sections.Has(2) && sectionIndex != 2) {
      sectionIndex = 2;
      section = sections.Get(2);
      picture = ReadPicture(section);
    }
  }
  if (digits.IsZero()) digits.scale = 0;

  // Counted from the point: the first 0 place on the left, the last 0 place on the right (negative).
  const int zerosLeft = picture.firstZero < picture.decimalPos ? picture.decimalPos - picture.firstZero : 0;
  // For "#00.0#" zerosLeft is 2 and zerosRight is -1: two forced integer digits and one forced
  // decimal.
  const int zerosRight = picture.lastZero > picture.decimalPos ? picture.decimalPos - picture.lastZero : 0;
  int digPos = 0;
  int adjust = 0;
  if (picture.scientific) {
    digPos = picture.decimalPos;
  } else {
    // digPos is the place's distance from the point: it is 1 at the units and 0 at the point.
    // adjust is positive for digits without a place and negative for places without a digit. 42 in
    // "0000" starts with digPos 4 and adjust -2, so two zeros come before the 4.
    digPos = digits.scale > picture.decimalPos ? digits.scale : picture.decimalPos;
    adjust = digits.scale - picture.decimalPos;
  }

  // The sign belongs to the positive section only: the others spell out their own.
  const bool sign = digits.negative && sectionIndex == 0 && (!digits.IsZero() || digits.floating);
  const std::size_t start = out.size();
  int next = 0;  // next digit to place
  auto placeDigit = [&](char c) {
    out += c;
    // Uses digPos before the caller lowers it. 1234 in "#,##0" writes the 1 at digPos 4, and since
    // 3 is a multiple of 3 the separator follows.
    if (picture.grouping && digPos > 1 && (digPos - 1) % 3 == 0) out += info.groupSeparator;
  };
  bool decimalWritten = false;
  bool scientific = picture.scientific;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // More integer digits than places: they all go before the first place.
      while (adjust > 0) {
        // Digits that run out here are trailing zeros stripped earlier, so 1200 in "0" gets its
        // zeros back.
        placeDigit(next < digits.count ? digits.text[next++] : '0');
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        // Stays '\0' when the place prints nothing, as for an unfilled '#'.
        char digit = '\0';
        if (adjust < 0) {
          // A leading place ahead of the number takes no digit from it, only a zero if it lies at
          // or right of the first 0 place.
          ++adjust;
          digit = digPos <= zerosLeft ? '0' : '\0';
        } else if (next < digits.count) {
          digit = digits.text[next++];
        } else {
          // The stored digits have run out. Zeros are still due for integer places and for
          // decimals up to the last 0 place: 5 in "0.0#" gives "5.0".
          digit = digPos > zerosRight ? '0' : '\0';
        }
        if (digit != '\0') placeDigit(digit);
        --digPos;
        break;
      }
      case '.':
        // Waits until the integer places are done and writes the separator once; further points in
        // the section print nothing.
        if (digPos != 0 || decimalWritten) break;
        // The separator appears only if a decimal follows it, so 5 in "0.##" is "5" with no
        // dangling point.
        if (zerosRight < 0 || (picture.decimalPos < picture.digitCount && next < digits.count)) {
          out += info.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%':
        out += info.percentSymbol;
        break;
      // Already accounted for by ReadPicture as grouping or scaling.
      case ',':
        break;
      case '\'':
      case '"':
        ++i;
        // Copies up to the closing quote, or to the end if there is none. The quote itself is
        // passed by the loop's own increment.
        while (i < section.size() && section[i] != c)
          out += section[i++];
        break;
      case '\\':
        if (i + 1 < section.size()) out += section[++i];
        break;
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        bool plus = false;
        if (j < section.size() && (section[j] == '+' || section[j] == '-')) {
          plus = section[j] == '+';
          ++j;
        }
        // Also taken for an exponent after the first one, because scientific is cleared once an
        // exponent has been written.
        if (!scientific || j >= section.size() || section[j] != '0') {
          // A literal E, with whatever sign and zeros follow it.
          out += c;
          while (i + 1 < j)
            out += section[++i];
          while (i + 1 < section.size() && section[i + 1] == '0')
            out += section[++i];
          break;
        }
        int minDigits = 0;
        while (j < section.size() && section[j] == '0') {
          ++minDigits;
          ++j;
        }
        i = j - 1;
        // The digits before the point use up decimalPos powers of ten. 1234 in "0.00E+00" keeps
        // digits "123" with scale 4, so the exponent is 3 and the text 1.23E+03.
        const int exponent = digits.IsZero() ? 0 : digits.scale - picture.decimalPos;
        AppendExponent(out, exponent, c, std::min(minDigits, 10), plus, info);
        scientific = false;
        break;
      }
      default:
        if (section.compare(i, kPerMille.size(), kPerMille) == 0) {
          out += info.perMilleSymbol;
          i += kPerMille.size() - 1;
        } else {
          out += c;
        }
        break;
    }
  }
  // Inserted at the start of this number's text, not of the whole string, and so ahead of
  // literals: -5 in "$0" gives "-$5". A section that printed nothing gets no sign.
  if (sign && out.size() > start) out.insert(start, info.negativeSign);
}

// --- Integers

void AppendHex(std::string& out, std::uint64_t bits, int bytes, int precision, bool upper) {
  // Eight bytes need no mask, and shifting a 64-bit value by 64 would be undefined.
  if (bytes < 8) bits &= (std::uint64_t{1} << (8 * bytes)) - 1;
  char buffer[16];
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  int length = 0;
  // Digits come out lowest first and are copied back in reverse. The do loop runs once even for 0,
  // so zero prints "0"; 64 bits fill the 16 characters exactly.
  do {
    buffer[length++] = alphabet[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  for (int i = length; i < precision; ++i)
    out += '0';
  while (length > 0)
    out += buffer[--length];
}

void AppendDecimalDigits(std::string& out, std::uint64_t magnitude, bool negative, int precision,
                         const NumberFormatInfo& info) {
  if (negative) out += info.negativeSign;
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), magnitude).ptr;
  // Precision is the least number of digits and leaves out the sign: -42 with precision 5 is
  // "-00042".
  for (int i = static_cast<int>(end - buffer); i < precision; ++i)
    out += '0';
  out.append(buffer, end);
}

// --- Floating values

template <class F>
bool AppendSpecial(std::string& out, F value, const NumberFormatInfo& info) {
  if (std::isnan(value)) {
    out += info.nanSymbol;
    return true;
  }
  if (std::isinf(value)) {
    out += value < 0 ? info.negativeInfinitySymbol : info.positiveInfinitySymbol;
    return true;
  }
  return false;
}

// 15 significant digits for a double, 7 for a float; 17 or 9 when those do not read back.
template <class F>
void RoundTripDigits(F value, Digits& digits, int& threshold) {
  constexpr int shortDigits = std::is_same_v<F, float> ? 7 : 15;
  constexpr int longDigits = std::is_same_v<F, float> ? 9 : 17;
  FromFloating(value, Mode::Significant, shortDigits, digits);
  threshold = shortDigits;
  char buffer[40];
  const F magnitude = std::abs(value);
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific,
                                 shortDigits - 1)
                       .ptr;
  F back = 0;
  // The short form is read back to see whether it loses anything. 0.1 survives 15 digits, but 0.1
  // + 0.2 reads back as 0.3, so it gets 17 digits and prints 0.30000000000000004. The magnitude is
  // compared, since the sign is kept separately.
  std::from_chars(buffer, end, back);
  if (back != magnitude) {
    FromFloating(value, Mode::Significant, longDigits, digits);
    threshold = longDigits;
  }
}

template <class F>
void AppendFloating(std::string& out, F value, std::string_view format, const Culture& culture) {
  constexpr int generalPrecision = std::is_same_v<F, float> ? 7 : 15;
  const NumberFormatInfo& info = culture.NumberFormat();
  Standard standard;
  const bool isStandard = ParseStandard(format, standard);
  if (isStandard) {
    // The letter is checked before NaN and infinity are handled, so a bad format throws whatever
    // the value is. D and X belong to integers and are refused here.
    switch (Upper(standard.letter)) {
      case 'G':
      case 'R':
      case 'F':
      case 'N':
      case 'E':
      case 'P':
        break;
      default:
        throw FormatError(kBadFormat);
    }
  }
  // NaN and infinities have no digits, so they take the culture's text even under a custom
  // pattern.
  if (AppendSpecial(out, value, info)) return;
  Digits digits;
  if (!isStandard) {
    // Custom patterns round twice: to 15 or 7 significant digits here, then half away from zero in
    // AppendCustom. 1.005, stored slightly below that, thus gives 1.01 in "0.00", while F2 rounds
    // the exact value to 1.00.
    FromFloating(value, Mode::Significant, generalPrecision, digits);
    AppendCustom(out, digits, format, info);
    return;
  }
  const int precision = standard.precision;
  const char letter = standard.letter;
  switch (Upper(letter)) {
    case 'G': {
      const char e = letter == 'g' ? 'e' : 'E';
      if (precision <= 0) {
        FromFloating(value, Mode::Shortest, 0, digits);
        AppendSign(out, digits, info);
        // A shortest form can have more than 15 digits; raising the threshold to its length keeps
        // such a number from turning scientific while its digits still reach the point.
        AppendGeneral(out, digits, std::max(digits.count, generalPrecision), e, info);
      } else {
        FromFloating(value, Mode::Significant, precision, digits);
        AppendSign(out, digits, info);
        // The precision is also the threshold: 1234.5 in G3 keeps "123" with scale 4, which
        // exceeds 3, and prints 1.23E+03.
        AppendGeneral(out, digits, precision, e, info);
      }
      return;
    }
    case 'R': {
      // A precision after R is accepted but not used.
      int threshold = 0;
      RoundTripDigits(value, digits, threshold);
      AppendSign(out, digits, info);
      AppendGeneral(out, digits, threshold, letter == 'r' ? 'e' : 'E', info);
      return;
    }
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? info.numberDecimalDigits : precision;
      FromFloating(value, Mode::Fixed, decimals, digits);
      AppendSign(out, digits, info);
      AppendFixed(out, digits, decimals, info, Upper(letter) == 'N');
      return;
    }
    case 'E': {
      const int decimals = precision < 0 ? 6 : precision;
      // One digit stands before the point, so one more than the decimals is needed.
      FromFloating(value, Mode::Significant, decimals + 1, digits);
      AppendSign(out, digits, info);
      AppendScientific(out, digits, decimals, letter, info);
      return;
    }
    case 'P': {
      const int decimals = precision < 0 ? info.percentDecimalDigits : precision;
      // Rounds with two more decimals because the percentage moves the point two places: 0.1234 in
      // P1 is rounded to 0.123 and then shown as 12.3. Shifting scale avoids a floating
      // multiplication and its error.
      FromFloating(value, Mode::Fixed, decimals + 2, digits);
      // Zero must keep scale 0, or the integer part would print "00".
      if (!digits.IsZero()) digits.scale += 2;
      AppendPercent(out, digits, decimals, info);
      return;
    }
  }
}

template <class F>
char* WriteRoundTripTo(char* first, F value) {
  // Follows the same layout rules as AppendGeneral, but with '.', '-' and '+' written directly. It
  // adds no terminator and checks no bounds: the caller provides the room, up to 24 characters for
  // a double such as -2.2250738585072014E-308, and takes the returned pointer as the end.
  if (std::isnan(value) || std::isinf(value)) {
    const NumberFormatInfo& info = Culture::Invariant().NumberFormat();
    const std::string& text = std::isnan(value) ? info.nanSymbol
                              : value < 0       ? info.negativeInfinitySymbol
                                                : info.positiveInfinitySymbol;
    std::memcpy(first, text.data(), text.size());
    return first + text.size();
  }
  Digits digits;
  int threshold = 0;
  RoundTripDigits(value, digits, threshold);
  char* p = first;
  if (digits.negative) *p++ = '-';
  if (digits.IsZero()) {
    *p++ = '0';
    return p;
  }
  const int scale = digits.scale;
  if (scale > threshold || scale < -3) {
    *p++ = digits.text[0];
    if (digits.count > 1) {
      *p++ = '.';
      std::memcpy(p, digits.text + 1, static_cast<std::size_t>(digits.count - 1));
      p += digits.count - 1;
    }
    const int exponent = scale - 1;
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // Exponents have at least two digits, as in 1E-05.
    if (magnitude < 10) *p++ = '0';
    return std::to_chars(p, p + 8, magnitude).ptr;
  }
  if (scale <= 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = scale; i < 0; ++i)
      *p++ = '0';
    std::memcpy(p, digits.text, static_cast<std::size_t>(digits.count));
    return p + digits.count;
  }
  // Reading through At supplies the zeros stripped from whole numbers.
  for (int i = 0; i < scale; ++i)
    *p++ = digits.At(i);
  if (digits.count > scale) {
    *p++ = '.';
    std::memcpy(p, digits.text + scale, static_cast<std::size_t>(digits.count - scale));
    p += digits.count - scale;
  }
  return p;
}

}  // namespace

namespace detail {

void AppendInteger(std::string& out, std::uint64_t bits, bool isSigned, int bytes, std::string_view format,
                   const Culture& culture) {
  const int width = 8 * bytes;
  // The full width is a separate case because a shift by 64 would be undefined.
  const std::uint64_t mask = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  // Clears bits above the type's width, such as those left by sign extension, so that the sign
  // test and X see only the value's own bytes.
  bits &= mask;
  const bool negative = isSigned && ((bits >> (width - 1)) & 1) != 0;
  // Negates in unsigned arithmetic, which also holds for the lowest value: one byte 0x80 gives
  // magnitude 128, which a signed byte could not hold.
  const std::uint64_t magnitude = negative ? (~bits + 1) & mask : bits;
  const NumberFormatInfo& info = culture.NumberFormat();
  if (format.empty()) {
    AppendDecimalDigits(out, magnitude, negative, 0, info);
    return;
  }
  Standard standard;
  Digits digits;
  if (!ParseStandard(format, standard)) {
    FromInteger(magnitude, negative, digits);
    AppendCustom(out, digits, format, info);
    return;
  }
  const int precision = standard.precision;
  const char letter = standard.letter;
  switch (Upper(letter)) {
    case 'G':
      if (precision <= 0) {
        AppendDecimalDigits(out, magnitude, negative, 0, info);
        return;
      }
      FromInteger(magnitude, negative, digits);
      // Integers round half away from zero on their digits: 1250 in G2 becomes 13 with scale 4 and
      // prints 1.3E+03.
      RoundAt(digits, precision);
      AppendSign(out, digits, info);
      AppendGeneral(out, digits, precision, letter == 'g' ? 'e' : 'E', info);
      return;
    case 'D':
      AppendDecimalDigits(out, magnitude, negative, precision, info);
      return;
    case 'X':
      // Works on the raw bits rather than the magnitude, so -1 in four bytes is FFFFFFFF. The case
      // of the letter selects the case of the digits.
      AppendHex(out, bits, bytes, precision, letter == 'X');
      return;
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? info.numberDecimalDigits : precision;
      // An integer has no decimals to round; AppendFixed fills the places after the point with
      // zeros.
      FromInteger(magnitude, negative, digits);
      AppendSign(out, digits, info);
      AppendFixed(out, digits, decimals, info, Upper(letter) == 'N');
      return;
    }
    case 'E': {
      const int decimals = precision < 0 ? 6 : precision;
      FromInteger(magnitude, negative, digits);
      RoundAt(digits, decimals + 1);
      AppendSign(out, digits, info);
      AppendScientific(out, digits, decimals, letter, info);
      return;
    }
    case 'P': {
      const int decimals = precision < 0 ? info.percentDecimalDigits : precision;
      FromInteger(magnitude, negative, digits);
      if (!digits.IsZero()) digits.scale += 2;
      AppendPercent(out, digits, decimals, info);
      return;
    }
    // R lands here too, since it applies to floating values only.
    default:
      throw FormatError(kBadFormat);
  }
}

}  // namespace detail

void NumberFormatter::AppendTo(std::string& out, float value, std::string_view format,
                               const Culture& culture) {
  AppendFloating(out, value, format, culture);
}

void NumberFormatter::AppendTo(std::string& out, double value, std::string_view format,
                               const Culture& culture) {
  AppendFloating(out, value, format, culture);
}

char* NumberFormatter::WriteRoundTrip(char* first, double value) {
  return WriteRoundTripTo(first, value);
}

char* NumberFormatter::WriteRoundTrip(char* first, float value) {
  return WriteRoundTripTo(first, value);
}

void NumberFormatter::AppendRoundTrip(std::string& out, double value) {
  // The buffer must hold the longest text WriteRoundTrip can produce, because the writer does not
  // check.
  char buffer[ShortBufferSize];
  out.append(buffer, WriteRoundTrip(buffer, value));
}

void NumberFormatter::AppendRoundTrip(std::string& out, float value) {
  char buffer[ShortBufferSize];
  out.append(buffer, WriteRoundTrip(buffer, value));
}

}  // namespace engine
