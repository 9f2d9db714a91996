/*
 * Expands composite format strings in one left-to-right pass: plain text is copied, doubled braces
 * shrink to one, and an item is replaced by its argument's text. Parser handles the syntax and the
 * padding; it passes each argument to AppendValue, which picks a formatter by the Variant's kind.
 * FormatTo runs a Parser straight into the caller's string, so text appended before a FormatError
 * stays there.
 */
#include "engine/format/Format.h"
#include "engine/base/Utf8.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Errors.h"
#include "engine/text/NumberFormatter.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeFormatter.h"
#include "engine/time/Guid.h"
#include "engine/time/TimeSpan.h"

namespace engine {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
// Reported for a well-formed item whose index is too large for the list; an index of 1000000 or
// more already fails in Number with kBadFormat.
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Larger indexes and widths are rejected rather than allocated.
constexpr int kMaxIndexOrWidth = 1000000;

// --- Values

void AppendChar(std::string& out, char16_t unit) {
  AppendUtf8(out, char32_t{unit});  // a lone surrogate has no UTF-8 form: U+FFFD
}

// G (and F, and none): the name, or the number when the value has no name; D the number; X eight
// hexadecimal digits.
void AppendEnum(std::string& out, const EnumValue& value, std::string_view format, const Culture& culture) {
  // Specifiers are a single letter: "X8" has two characters, becomes '?' and ends in the default
  // case, which throws.
  const char kind = format.empty() ? 'G' : format.size() == 1 ? format[0] : '?';
  switch (kind) {
    case 'G':
    case 'g':
    case 'F':
    case 'f':
      if (value.type) {
        const std::string_view name = value.type->ValueName(value.value);
        if (!name.empty()) {
          out += name;
          return;
        }
      }
      NumberFormatter::AppendTo(out, value.value, {}, culture);
      return;
    case 'D':
    case 'd':
      NumberFormatter::AppendTo(out, value.value, {}, culture);
      return;
    case 'X':
    case 'x':
      // The unsigned cast makes a negative value print as its 32-bit pattern, so -1 gives
      // FFFFFFFF. Both x and X pass "X8", so the case of the specifier does not matter.
      NumberFormatter::AppendTo(out, static_cast<std::uint32_t>(value.value), "X8", culture);
      return;
    default:
      throw FormatError(
          "Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
  }
}

// Returns false with `out` untouched for a boxed type not handled here, so that AppendValue can
// fall back to ToString.
bool AppendBoxed(std::string& out, const Variant& value, std::string_view format, const Culture& culture) {
  if (const DateTime* dateTime = value.TryGet<DateTime>()) {
    DateTimeFormatter::AppendTo(out, *dateTime, format, culture);
    return true;
  }
  if (const TimeSpan* span = value.TryGet<TimeSpan>()) {
    DateTimeFormatter::AppendTo(out, *span, format, culture);
    return true;
  }
  if (const Guid* guid = value.TryGet<Guid>()) {
    out += guid->ToString(format);
    return true;
  }
  return false;
}

// Width in UTF-16 code units, which is what alignment counts.
int TextWidth(std::string_view text) {
  // For "é" (C3 A9) the lead byte adds 1 and A9 adds nothing; F0 9F 98 80, one emoji, adds 2.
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
  // Keeps a view and two references, so the format, arguments and culture must outlive the parser.
  // pos_ is never rewound, which makes a parser good for one Run.
  Parser(std::string_view format, const std::vector<Variant>& args, const Culture& culture)
      : format_(format), args_(args), culture_(culture) {}

  void Run(std::string& out) {
    out.reserve(out.size() + format_.size());
    while (pos_ < format_.size()) {
      const char c = format_[pos_++];
      if (c == '}') {
        // Outside an item a closing brace must be doubled: "a}}b" gives "a}b", while "a}b" throws.
        if (!Take('}')) throw FormatError(kBadFormat);
        out += '}';
      } else if (c == '{') {
        // The first brace is already consumed, so when no second one follows, pos_ stands on the
        // item's index, where AppendItem starts.
        if (Take('{')) {
          out += '{';
        } else {
          AppendItem(out);
        }
      } else {
        out += c;
      }
    }
  }

 private:
  bool AtEnd() const { return pos_ >= format_.size(); }
  // Does not check for the end; callers test AtEnd first.
  char Peek() const { return format_[pos_]; }
  // Moves on only when the character matches, so callers can probe for optional parts without
  // losing their place.
  bool Take(char c) {
    if (AtEnd() || Peek() != c) return false;
    ++pos_;
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && Peek() == ' ')
      ++pos_;
  }
  // Needs at least one digit and takes no sign. The limit is tested after each digit, so the
  // largest intermediate value is 999999 * 10 + 9, which fits an int.
  int Number() {
    if (AtEnd() || Peek() < '0' || Peek() > '9') throw FormatError(kBadFormat);
    int value = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      if (value >= kMaxIndexOrWidth) throw FormatError(kBadFormat);
      ++pos_;
    }
    return value;
  }

  // After "{": index, optional ",alignment", optional ":formatString", then "}".
  void AppendItem(std::string& out) {
    // Spaces are skipped after the index, the comma and the width, but not before the index or
    // after the minus: "{0 , -4 }" is accepted, "{ 0}" and "{0,- 4}" throw.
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
    // Checked after the whole item has been parsed, so a syntax error is reported ahead of a bad
    // index.
    if (index >= static_cast<int>(args_.size())) throw FormatError(kBadIndex);

    const Variant& value = args_[static_cast<std::size_t>(index)];
    // Marks where this item's text begins, so only that text is measured and left padding goes in
    // front of it, not in front of earlier output.
    const std::size_t start = out.size();
    AppendValue(out, value, formatString, culture_);
    if (alignment == 0) return;
    // "{0,6}" with "abc" needs 6 - 3 = 3 spaces, inserted before the text; with -6 they follow it.
    // Text wider than the field is kept whole.
    const int padding = std::abs(alignment) - TextWidth(std::string_view(out).substr(start));
    if (padding <= 0) return;
    if (alignment > 0) {
      out.insert(start, static_cast<std::size_t>(padding), ' ');
    } else {
      out.append(static_cast<std::size_t>(padding), ' ');
    }
  }

  // Up to the closing brace, which stays for the caller; doubled braces stand for one.
  std::string FormatString() {
    std::string spec;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '}') {
        // Pairs are matched from the left, so "{0:D}}}" yields the format string "D}", not "D"
        // followed by a literal brace.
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
    // The text ended before a closing brace. Since this throws, a normal return means that the
    // caller's Take('}') will succeed.
    throw FormatError(kBadFormat);
  }

  std::string_view format_;
  const std::vector<Variant>& args_;
  const Culture& culture_;
  std::size_t pos_ = 0;
};

}  // namespace

void AppendValue(std::string& out, const Variant& value, std::string_view formatString,
                 const Culture& culture) {
  // Cases that return are complete; those that break share the ToString fallback below. None
  // appends nothing, yet the parser still pads it: "{0,3}" gives three spaces.
  switch (value.Kind()) {
    case VariantKind::None:
      return;
    case VariantKind::Bool:
      out += value.Get<bool>() ? Culture::TrueString : Culture::FalseString;
      return;
    case VariantKind::Int8:
      NumberFormatter::AppendTo(out, value.Get<std::int8_t>(), formatString, culture);
      return;
    case VariantKind::UInt8:
      NumberFormatter::AppendTo(out, value.Get<std::uint8_t>(), formatString, culture);
      return;
    case VariantKind::Int16:
      NumberFormatter::AppendTo(out, value.Get<std::int16_t>(), formatString, culture);
      return;
    case VariantKind::UInt16:
      NumberFormatter::AppendTo(out, value.Get<std::uint16_t>(), formatString, culture);
      return;
    case VariantKind::Int32:
      NumberFormatter::AppendTo(out, value.Get<std::int32_t>(), formatString, culture);
      return;
    case VariantKind::UInt32:
      NumberFormatter::AppendTo(out, value.Get<std::uint32_t>(), formatString, culture);
      return;
    case VariantKind::Int64:
      NumberFormatter::AppendTo(out, value.Get<std::int64_t>(), formatString, culture);
      return;
    case VariantKind::UInt64:
      NumberFormatter::AppendTo(out, value.Get<std::uint64_t>(), formatString, culture);
      return;
    case VariantKind::Float:
      NumberFormatter::AppendTo(out, value.Get<float>(), formatString, culture);
      return;
    case VariantKind::Double:
      NumberFormatter::AppendTo(out, value.Get<double>(), formatString, culture);
      return;
    case VariantKind::Char:
      AppendChar(out, value.Get<char16_t>());
      // One char is one UTF-16 unit, so a surrogate pair passed as two arguments is not joined and
      // gives two U+FFFD.
      return;
    case VariantKind::String:
      out += value.Get<std::string>();
      return;
    case VariantKind::Enum:
      AppendEnum(out, *value.TryGet<EnumValue>(), formatString, culture);
      return;
    case VariantKind::Object: {
      const Object* live = value.TryGet<Ref<Object>>()->Get();
      out += live ? live->Name() : "null";
      return;
    }
    case VariantKind::Boxed:
      if (AppendBoxed(out, value, formatString, culture)) return;
      break;
    case VariantKind::List:
    case VariantKind::Dictionary:
      break;
  }
  // Reached by lists, dictionaries and boxed types that AppendBoxed declined; the format string
  // has no effect on them.
  out += value.ToString();
}

std::string FormatValue(const Variant& value, std::string_view formatString, const Culture& culture) {
  std::string out;
  AppendValue(out, value, formatString, culture);
  return out;
}

std::string FormatValue(const Variant& value, std::string_view formatString) {
  return FormatValue(value, formatString, Culture::Current());
}

void FormatTo(std::string& out, const Culture& culture, std::string_view format,
              const std::vector<Variant>& args) {
  Parser(format, args, culture).Run(out);
}

// Builds in a string of its own, so a FormatError leaves the caller with no partial text, unlike
// FormatTo.
std::string Format(const Culture& culture, std::string_view format, const std::vector<Variant>& args) {
  std::string out;
  FormatTo(out, culture, format, args);
  return out;
}

std::string Format(std::string_view format, const std::vector<Variant>& args) {
  // The current culture is looked up once, before parsing, so the items of one call share it.
  return Format(Culture::Current(), format, args);
}

}  // namespace engine
