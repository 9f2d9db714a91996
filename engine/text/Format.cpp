/*
 * Expands composite format strings by replacing each "{...}" item with the text of an argument.
 * Format makes a Parser that walks the string once with a single position, copying literal text
 * and handing each item to AppendItem, which reads the index, alignment and format text, gets the
 * value's text from FormatValue and pads it. FormatValue picks the text by the variant's kind and
 * can also be called alone. Malformed input surfaces as a FormatError thrown out of the Parser, so
 * the partly built output is lost.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "engine/Errors.h"

namespace engine {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Larger indexes and widths are rejected rather than allocated.
constexpr int kMaxIndexOrWidth = 1000000;

// --- Values

// `digits` d1..dn stand for 0.d1..dn x 10^pointAt. The general form turns scientific when the point
// lies beyond max(n, precision) digits (precision 15 for double, 7 for float) or more than three zeros
// follow it: 1E+15, 1E+07f, 1E-05.
std::string FromShortestDigits(const std::string& digits, int pointAt, int precision, bool negative) {
  std::string out = negative ? "-" : "";
  const std::size_t count = digits.size();
  const int maxDigits = std::max(static_cast<int>(count), precision);
  // A shortest form of 17 digits raises the limit to 17, so 12345678901234568 (pointAt 17) is
  // written in full, while 1E+17 (one digit, pointAt 18) exceeds 15 and turns scientific.
  if (pointAt > maxDigits || pointAt < -3) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits, 1, count - 1);
    }
    const int e = pointAt - 1;
    out += e < 0 ? "E-" : "E+";
    const int magnitude = std::abs(e);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  // The value is below 1: digits "5" with pointAt -2 give "0.", two zeros and "5", so 0.005.
  if (pointAt <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-pointAt), '0');
    out += digits;
    return out;
  }
  const std::size_t whole = static_cast<std::size_t>(pointAt);
  // All digits lie before the point, so zeros fill up to it: "12" with pointAt 4 is 1200.
  if (count <= whole) {
    out += digits;
    out.append(whole - count, '0');
    return out;
  }
  out.append(digits, 0, whole);
  out += '.';
  out.append(digits, whole, count - whole);
  return out;
}

template <class F>
std::string FloatingText(F value) {
  constexpr int precision = std::is_same_v<F, float> ? 7 : 15;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero is caught here, because the value < 0 test passed on below is false for it and
  // would lose the minus.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  // Shortest round-trip digits in scientific form: "d.dddde[+-]xx".
  const auto result =
      std::to_chars(buffer, buffer + sizeof(buffer), std::abs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  // to_chars puts one digit before the point and FromShortestDigits expects none, hence the + 1:
  // 1.25e+02 has digits "125" and exponent 2, so pointAt is 3 and the text 125.
  return FromShortestDigits(digits, exponent + 1, precision, value < 0);
}

// Encodes at most three bytes, so code must stay below 0x10000; CharText meets this because it
// passes one UTF-16 unit or U+FFFD.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string CharText(char16_t unit) {
  std::string out;
  // A lone surrogate has no UTF-8 form.
  AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : char32_t{unit});
  return out;
}

// Falls back to the number when the value carries no type or the type yields an empty name for it.
std::string EnumText(const EnumValue& value) {
  if (value.type) {
    const std::string_view name = value.type->ValueName(value.value);
    if (!name.empty()) return std::string(name);
  }
  return std::to_string(value.value);
}

std::string ObjectText(const Ref<Object>& object) {
  const Object* live = object.Get();
  return live ? live->Name() : "null";
}

// Width in UTF-16 code units, which is what alignment counts.
int TextWidth(std::string_view text) {
  int width = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    width += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return width;
}

// --- Parsing

class Parser {
 public:
  // Keeps a view and a reference, so the format text and the arguments must outlive the parser.
  Parser(std::string_view format, const std::vector<Variant>& args) : format_(format), args_(args) {}

  std::string Run() {
    std::string out;
    out.reserve(format_.size());
    while (pos_ < format_.size()) {
      const char c = format_[pos_++];
      if (c == '}') {
        if (!Take('}')) throw FormatError(kBadFormat);
        out += '}';
      } else if (c == '{') {
        if (Take('{')) {
          out += '{';
        } else {
          AppendItem(out);
        }
      } else {
        // Bytes are copied one at a time; this keeps UTF-8 text whole because no byte of a
        // multi-byte sequence equals a brace.
        out += c;
      }
    }
    return out;
  }

 private:
  bool AtEnd() const { return pos_ >= format_.size(); }
  char Peek() const { return format_[pos_]; }
  bool Take(char c) {
    if (AtEnd() || Peek() != c) return false;
    ++pos_;
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && Peek() == ' ')
      ++pos_;
  }
  int Number() {
    if (AtEnd() || Peek() < '0' || Peek() > '9') throw FormatError(kBadFormat);
    int value = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      // Tested after each digit, so value stays far below the int limit however many digits
      // follow.
      if (value >= kMaxIndexOrWidth) throw FormatError(kBadFormat);
      ++pos_;
    }
    return value;
  }

  // After "{": index, optional ",alignment", optional ":formatString", then "}".
  void AppendItem(std::string& out) {
    const int index = Number();
    SkipSpaces();
    int alignment = 0;
    if (Take(',')) {
      SkipSpaces();
      const bool left = Take('-');
      alignment = Number();
      if (left) alignment = -alignment;
      SkipSpaces();
    }
    std::string formatString;
    if (Take(':')) formatString = FormatString();
    if (!Take('}')) throw FormatError(kBadFormat);
    // Checked after the whole item has been parsed, so a malformed item reports the format error
    // even if its index is also out of range.
    if (index >= static_cast<int>(args_.size())) throw FormatError(kBadIndex);

    const std::string text = FormatValue(args_[static_cast<std::size_t>(index)], formatString);
    // A text as wide as the field or wider gives zero or negative padding and goes out whole,
    // never cut. With alignment -5 and "abc", padding is 2 and the spaces follow the text.
    const int padding = std::abs(alignment) - TextWidth(text);
    if (padding > 0 && alignment > 0) out.append(static_cast<std::size_t>(padding), ' ');
    out += text;
    if (padding > 0 && alignment < 0) out.append(static_cast<std::size_t>(padding), ' ');
  }

  // Up to the closing brace, which stays for the caller; doubled braces stand for one.
  std::string FormatString() {
    std::string spec;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '}') {
        // Braces pair from the left: in "{0:x}}}" the first two closing braces add one '}' to the
        // text and the third ends the item.
        if (pos_ + 1 < format_.size() && format_[pos_ + 1] == '}') {
          spec += '}';
          pos_ += 2;
          continue;
        }
        return spec;
      }
      if (c == '{') {
        if (pos_ + 1 < format_.size() && format_[pos_ + 1] == '{') {
          spec += '{';
          pos_ += 2;
          continue;
        }
        throw FormatError(kBadFormat);
      }
      spec += c;
      ++pos_;
    }
    throw FormatError(kBadFormat);
  }

  std::string_view format_;
  const std::vector<Variant>& args_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string FormatValue(const Variant& value, std::string_view /*formatString*/) {
  switch (value.Kind()) {
    case VariantKind::None:
      return "";
    case VariantKind::Bool:
      return value.Get<bool>() ? "True" : "False";
    case VariantKind::Int8:
    case VariantKind::Int16:
    case VariantKind::Int32:
    case VariantKind::Int64:
      return std::to_string(value.ToInt64());
    case VariantKind::UInt8:
    case VariantKind::UInt16:
    case VariantKind::UInt32:
    case VariantKind::UInt64:
      return std::to_string(value.ToUInt64());
    case VariantKind::Float:
      return FloatingText(value.Get<float>());
    case VariantKind::Double:
      return FloatingText(value.Get<double>());
    case VariantKind::Char:
      return CharText(value.Get<char16_t>());
    case VariantKind::String:
      return value.Get<std::string>();
    case VariantKind::Enum:
      return EnumText(*value.TryGet<EnumValue>());
    case VariantKind::Object:
      return ObjectText(*value.TryGet<Ref<Object>>());
    case VariantKind::List:
    case VariantKind::Dictionary:
    case VariantKind::Boxed:
      break;
  }
  // Lists, dictionaries and boxed values leave the switch and use the variant's own text.
  return value.ToString();
}

std::string Format(std::string_view format, const std::vector<Variant>& args) {
  return Parser(format, args).Run();
}

}  // namespace engine
