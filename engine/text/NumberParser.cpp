#include "engine/text/NumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202f";
// Exponents beyond this already mean zero or infinity for every digit string we keep.
constexpr int kExponentCap = 100'000;
// Digits kept for a floating value; more cannot change the rounded result in practice, and the
// dropped ones are folded into a sticky last digit so ties still break the right way.
constexpr int kMaxKeptDigits = 800;

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// What the scanner read: significant digits (no leading zeros), where the point falls among them, and
// the sign.
struct Scanned {
  // At most kMaxKeptDigits, then room for a sticky digit and the exponent text of from_chars.
  char digits[kMaxKeptDigits + 32];
  int count = 0;
  bool truncatedNonZero = false;
  int scale = 0;  // value = 0.digits x 10^scale
  bool negative = false;
  bool hex = false;
  std::uint64_t hexValue = 0;
  bool hexOverflow = false;
};

class Scanner {
 public:
  Scanner(std::string_view text, NumberStyles styles, const NumberFormatInfo& info)
      : text_(text), styles_(styles), info_(info) {}

  bool Run(Scanned& out) {
    if (Has(NumberStyles::AllowLeadingWhite)) SkipWhite();
    if (Has(NumberStyles::AllowHexSpecifier)) return RunHex(out);
    bool signSeen = false;
    bool parens = false;
    // Leading sign or opening parenthesis; no whitespace after either.
    if (Has(NumberStyles::AllowLeadingSign)) {
      if (Match(info_.negativeSign)) {
        out.negative = true;
        signSeen = true;
      } else if (Match(info_.positiveSign)) {
        signSeen = true;
      }
    }
    if (!signSeen && Has(NumberStyles::AllowParentheses) && Match("(")) {
      parens = true;
      out.negative = true;
      signSeen = true;
    }
    if (!ReadMantissa(out)) return false;
    if (Has(NumberStyles::AllowExponent)) ReadExponent(out);
    // Trailing whitespace, sign and closing parenthesis, in any order.
    while (!AtEnd()) {
      if (Has(NumberStyles::AllowTrailingWhite) && IsWhite(text_[pos_])) {
        ++pos_;
      } else if (Has(NumberStyles::AllowTrailingSign) && !signSeen && Match(info_.negativeSign)) {
        out.negative = true;
        signSeen = true;
      } else if (Has(NumberStyles::AllowTrailingSign) && !signSeen && Match(info_.positiveSign)) {
        signSeen = true;
      } else if (parens && Match(")")) {
        parens = false;
      } else {
        return false;
      }
    }
    return !parens;
  }

 private:
  bool Has(NumberStyles flag) const { return HasStyle(styles_, flag); }
  bool AtEnd() const { return pos_ >= text_.size(); }
  void SkipWhite() {
    while (!AtEnd() && IsWhite(text_[pos_]))
      ++pos_;
  }
  bool Match(std::string_view token) {
    if (token.empty() || text_.compare(pos_, token.size(), token) != 0) return false;
    pos_ += token.size();
    return true;
  }
  bool MatchGroup() {
    if (Match(info_.groupSeparator)) return true;
    // A no-break space group separator is typed as a plain space more often than not.
    if ((info_.groupSeparator == kNoBreakSpace || info_.groupSeparator == kNarrowNoBreakSpace) && Match(" "))
      return true;
    return false;
  }

  void AddDigit(Scanned& out, char c, bool beforePoint) {
    if (out.count == 0 && c == '0') {
      if (!beforePoint) --out.scale;
      return;
    }
    if (beforePoint) ++out.scale;
    if (out.count < kMaxKeptDigits) {
      out.digits[out.count++] = c;
    } else if (c != '0') {
      out.truncatedNonZero = true;
    }
  }

  bool ReadMantissa(Scanned& out) {
    bool anyDigit = false;
    bool pointSeen = false;
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c >= '0' && c <= '9') {
        AddDigit(out, c, !pointSeen);
        anyDigit = true;
        ++pos_;
      } else if (Has(NumberStyles::AllowDecimalPoint) && !pointSeen && Match(info_.decimalSeparator)) {
        pointSeen = true;
      } else if (Has(NumberStyles::AllowThousands) && anyDigit && !pointSeen && MatchGroup()) {
        // group separators are skipped wherever they fall among the integer digits
      } else {
        break;
      }
    }
    if (out.count == 0) out.scale = 0;
    return anyDigit;
  }

  // An exponent that is not followed by a digit is not an exponent: the text is left for the trailing
  // check, which then fails on the letter.
  void ReadExponent(Scanned& out) {
    if (AtEnd() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return;
    const std::size_t saved = pos_++;
    bool negative = false;
    if (Match(info_.negativeSign)) {
      negative = true;
    } else {
      Match(info_.positiveSign);
    }
    if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9') {
      pos_ = saved;
      return;
    }
    int exponent = 0;
    while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (out.count != 0) out.scale += negative ? -exponent : exponent;
  }

  bool RunHex(Scanned& out) {
    out.hex = true;
    bool any = false;
    while (!AtEnd()) {
      const char c = text_[pos_];
      int value = -1;
      if (c >= '0' && c <= '9') value = c - '0';
      if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
      if (value < 0) break;
      if (out.hexValue >> 60 != 0) out.hexOverflow = true;
      out.hexValue = out.hexValue << 4 | static_cast<std::uint64_t>(value);
      any = true;
      ++pos_;
    }
    if (Has(NumberStyles::AllowTrailingWhite)) SkipWhite();
    return any && AtEnd();
  }

  std::string_view text_;
  NumberStyles styles_;
  const NumberFormatInfo& info_;
  std::size_t pos_ = 0;
};

std::string_view TrimFor(std::string_view text, NumberStyles styles) {
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
    while (!text.empty() && IsWhite(text.front()))
      text.remove_prefix(1);
  }
  if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
    while (!text.empty() && IsWhite(text.back()))
      text.remove_suffix(1);
  }
  return text;
}

// NaN and the infinities, by the culture's texts or the sign ∞.
template <class F>
bool ParseSpecial(std::string_view text, NumberStyles styles, const NumberFormatInfo& info, F& result) {
  text = TrimFor(text, styles);
  const std::string& plus = info.positiveSign;
  const std::string& minus = info.negativeSign;
  const std::string& infinity = info.positiveInfinitySymbol;
  const std::string& nan = info.nanSymbol;
  constexpr std::string_view kInfinitySign = "\u221e";
  if (EqualsIgnoreCase(text, infinity) || EqualsIgnoreCase(text, plus + infinity) || text == kInfinitySign ||
      text == plus + std::string(kInfinitySign)) {
    result = std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(text, info.negativeInfinitySymbol) || EqualsIgnoreCase(text, minus + infinity) ||
      text == minus + std::string(kInfinitySign)) {
    result = -std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(text, nan) || EqualsIgnoreCase(text, plus + nan) ||
      EqualsIgnoreCase(text, minus + nan)) {
    result = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  return false;
}

template <class F>
bool ParseFloating(std::string_view text, NumberStyles styles, const Culture& culture, F& result) {
  result = 0;
  // Hexadecimal is for integers only.
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return false;
  const NumberFormatInfo& info = culture.NumberFormat();
  Scanned scanned;
  if (!Scanner(text, styles, info).Run(scanned)) return ParseSpecial(text, styles, info, result);
  if (scanned.count == 0) {
    result = scanned.negative ? -F(0) : F(0);
    return true;
  }
  if (scanned.truncatedNonZero) scanned.digits[scanned.count++] = '1';
  // "ddd" e (scale - count): the from_chars form of 0.ddd x 10^scale.
  char* end = scanned.digits + scanned.count;
  *end++ = 'e';
  end = std::to_chars(end, scanned.digits + sizeof(scanned.digits),
                      static_cast<long long>(scanned.scale) - scanned.count)
            .ptr;
  F value = 0;
  const auto parsed = std::from_chars(scanned.digits, end, value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too large is an infinity, too small a zero: values, as the writer of the text meant them.
    value = scanned.scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (parsed.ec != std::errc()) {
    return false;
  }
  result = scanned.negative ? -value : value;
  return true;
}

}  // namespace

namespace detail {

bool ParseInteger(std::string_view text, NumberStyles styles, const Culture& culture,
                  std::uint64_t maxPositive, std::uint64_t maxNegative, std::uint64_t& magnitude,
                  bool& negative) {
  magnitude = 0;
  negative = false;
  Scanned scanned;
  if (!Scanner(text, styles, culture.NumberFormat()).Run(scanned)) return false;
  if (scanned.hex) {
    // The digits are the bit pattern of the type: FF is -1 for an 8-bit signed type.
    const std::uint64_t mask = maxNegative > 0 ? maxPositive * 2 + 1 : maxPositive;
    if (scanned.hexOverflow || scanned.hexValue > mask) return false;
    if (maxNegative > 0 && scanned.hexValue > maxPositive) {
      negative = true;
      magnitude = mask - scanned.hexValue + 1;
    } else {
      magnitude = scanned.hexValue;
    }
    return true;
  }
  negative = scanned.negative;
  const int count = scanned.count;
  // A fraction must be all zeros ("1.0" is 1, "1.5" is not an integer).
  for (int i = std::max(scanned.scale, 0); i < count; ++i) {
    if (scanned.digits[i] != '0') return false;
  }
  if (scanned.truncatedNonZero && scanned.scale < kMaxKeptDigits) return false;
  if (scanned.scale > 20) return false;
  std::uint64_t value = 0;
  for (int i = 0; i < scanned.scale; ++i) {
    const int digit = i < count ? scanned.digits[i] - '0' : 0;
    if (__builtin_mul_overflow(value, std::uint64_t{10}, &value) ||
        __builtin_add_overflow(value, static_cast<std::uint64_t>(digit), &value))
      return false;
  }
  if (value > (negative ? maxNegative : maxPositive)) return false;
  magnitude = value;
  if (value == 0) negative = false;
  return true;
}

}  // namespace detail

bool NumberParser::TryParse(std::string_view text, NumberStyles styles, const Culture& culture,
                            double& result) {
  return ParseFloating(text, styles, culture, result);
}

bool NumberParser::TryParse(std::string_view text, NumberStyles styles, const Culture& culture,
                            float& result) {
  return ParseFloating(text, styles, culture, result);
}

bool NumberParser::TryParse(std::string_view text, const Culture& culture, double& result) {
  return ParseFloating(text, NumberStyles::FloatAndThousands, culture, result);
}

bool NumberParser::TryParse(std::string_view text, const Culture& culture, float& result) {
  return ParseFloating(text, NumberStyles::FloatAndThousands, culture, result);
}

bool NumberParser::TryParse(std::string_view text, double& result) {
  return ParseFloating(text, NumberStyles::FloatAndThousands, Culture::Current(), result);
}

bool NumberParser::TryParse(std::string_view text, float& result) {
  return ParseFloating(text, NumberStyles::FloatAndThousands, Culture::Current(), result);
}

}  // namespace engine
