#pragma once
// Text helpers: short number forms for counters ("1.2k"), removing characters, PascalCase to
// snake_case, replacing the last occurrence, forgiving number parsing and character searches.
// Texts are UTF-8; the character operations work on single bytes, so they are meant for ASCII
// characters (any other byte is kept as it is).

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tapfit {

// An absent-or-present text. Taken only as itself, so a plain text never has two overloads to choose from.
template <class T>
concept OptionalString = std::same_as<T, std::optional<std::string>>;

class StringExtension {
 public:
  StringExtension() = delete;

  static constexpr char UNDERSCORE_SYMBOL = 95;
  static constexpr int STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;
  static constexpr char ASCII_NL = 10;
  static constexpr char ASCII_WS = 32;

  // Every run of four or more digits shortened: 4-6 digits to thousands ("k"), 7 or more to millions
  // ("M"), keeping one decimal when at most two digits are left in front and it is not 0.
  // "Score 25000 of 1200" -> "Score 25k of 1.2k"; 1050 -> 1k; 1234567890 -> 1234M; 1,234 unchanged.
  static std::string GetShortNumberForm(std::string_view s);

  // An absent text stays absent.
  static std::string RemoveChars(std::string_view s, char removeChar);
  template <OptionalString O>
  static O RemoveChars(const O& s, char removeChar) {
    if (!s) return std::nullopt;
    return RemoveChars(std::string_view(*s), removeChar);
  }
  // Line feeds only; spaces only (not tabs).
  static std::string RemoveCharsNewline(std::string_view s);
  static std::string RemoveCharsWhiteSpace(std::string_view s);
  // Keeps line feeds and every character from the space up.
  static std::string RemoveCharsControl(std::string_view s);
  template <OptionalString O>
  static O RemoveCharsControl(const O& s) {
    if (!s) return std::nullopt;
    return RemoveCharsControl(std::string_view(*s));
  }

  // PlayerScore -> player_score, ABC -> a_b_c, A -> a: each upper-case letter lowered, with an
  // underscore before it unless it starts the text.
  static std::string PascalToSnakeCase(std::string_view s);

  // `source` with its last occurrence of `find` replaced (compared byte for byte); `source` unchanged
  // when `find` is empty or absent from it.
  static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                           std::string_view replace);

  // The number in the current culture's standard form, or `defaultValue` when the text is not one.
  static float ParseFloat(std::string_view str, float defaultValue);
  static int ParseInt(std::string_view str, int defaultValue);
  static std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue);

  static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  template <OptionalString O>
  static bool IsNullOrEmpty(const O& s) {
    return !s || s->empty();
  }

  // Byte index of the first / last character the predicate holds for, or -1.
  static int IndexOf(std::string_view s, const std::function<bool(char)>& predicate);
  static int LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate);
};

}  // namespace tapfit
