/*
 * Checks the text helpers: short number forms, removal of characters, renaming to snake case,
 * replacing, parsing and searching. Most are plain functions of their input, but parsing also
 * depends on the current culture, so those tests set one before they call it. Failure is reported
 * without exceptions: parsing returns the given default, searches return -1, and an absent
 * optional stays absent.
 */
#include "util/text/StringExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ScopedCulture.h"

namespace {

using tapfit::StringExtension;

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(StringExtensionTest, ShortNumberFormShortensLongDigitRuns) {
  // Digit runs are shortened where they stand, and the text around them stays. The one decimal is
  // cut, not rounded, so 9999 gives 9.9k, and it is dropped when it is 0, so 1050 gives 1k. With
  // three digits before the unit there is no decimal, and M is the largest unit. In "1,234" the
  // comma splits the digits into two runs too short to change.
  const TextCase cases[] = {
      {"1234", "1.2k"},
      {"1000", "1k"},
      {"1050", "1k"},
      {"12345", "12.3k"},
      {"123456", "123k"},
      {"1234567", "1.2M"},
      {"12000000", "12M"},
      {"123456789", "123M"},
      {"1234567890", "1234M"},
      {"999", "999"},
      {"-1234", "-1.2k"},
      {"1,234", "1,234"},
      {"Score 25000 of 1200", "Score 25k of 1.2k"},
      {"", ""},
      {"x9999y", "x9.9ky"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(StringExtension::GetShortNumberForm(input), expected) << input;
}

TEST(StringExtensionTest, RemovingCharacters) {
  EXPECT_EQ(StringExtension::RemoveChars("a-b--c", '-'), "abc");
  // Only the line feed goes; the carriage return of a Windows line end stays.
  EXPECT_EQ(StringExtension::RemoveCharsNewline("a\nb\r\n"), "ab\r");
  EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(" a\tb c "), "a\tbc");
  // The tab, the carriage return and 0x01 are removed. The line feed stays, as do 0x7F and the two
  // bytes of a UTF-8 letter, which must not be taken for control characters.
  EXPECT_EQ(StringExtension::RemoveCharsControl(std::string("a\tb\nc\rd\x01\x7F\xC3\xA9", 11)),
            std::string("ab\ncd\x7F\xC3\xA9", 8));
  // An absent text stays absent instead of turning into an empty one.
  EXPECT_EQ(StringExtension::RemoveChars(std::optional<std::string>(), 'a'), std::nullopt);
  EXPECT_EQ(StringExtension::RemoveCharsControl(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(StringExtension::RemoveChars(std::optional<std::string>("banana"), 'a'), "bnn");
}

TEST(StringExtensionTest, PascalToSnakeCaseLowersAndSeparatesCapitals) {
  // Each capital is split off by itself, so ID becomes i_d, and a capital at the start gets no
  // underscore before it.
  const TextCase cases[] = {
      {"PlayerScore", "player_score"},    {"ABC", "a_b_c"},         {"A", "a"},
      {"already_snake", "already_snake"}, {"levelID", "level_i_d"}, {"", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(StringExtension::PascalToSnakeCase(input), expected) << input;
}

TEST(StringExtensionTest, ReplaceLastOccurrenceReplacesOnlyTheLastOne) {
  struct Case {
    std::string source, find, replace, expected;
  };
  // In "aaa" the last "aa" starts at index 1, overlapping the first one, so the leading a stays.
  // An empty search text changes nothing, although a plain reverse search would find it at the
  // end.
  const Case cases[] = {
      {"a.b.c", ".", "-", "a.b-c"}, {"abcabc", "bc", "X", "abcaX"}, {"abc", "z", "X", "abc"},
      {"abc", "", "X", "abc"},      {"aaa", "aa", "b", "ab"},       {"", "a", "b", ""},
  };
  for (const auto& [source, find, replace, expected] : cases)
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence(source, find, replace), expected)
        << source << " " << find;
}

TEST(StringExtensionTest, ParsingFallsBackToTheDefault) {
  // The invariant culture is pinned because the comma in "1,234.5" counts as a group separator
  // only under cultures that use it so.
  tapfit_test::ScopedCulture invariant(engine::Culture::Invariant());
  EXPECT_FLOAT_EQ(StringExtension::ParseFloat("2.5", -1), 2.5f);
  EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1,234.5", -1), 1234.5f);
  EXPECT_FLOAT_EQ(StringExtension::ParseFloat("abc", -1), -1.0f);
  EXPECT_EQ(StringExtension::ParseInt(" 42 ", 0), 42);
  EXPECT_EQ(StringExtension::ParseInt("4.2", 7), 7);
  // The number is too large for a 32-bit int and gives the default rather than a wrapped or
  // clamped value.
  EXPECT_EQ(StringExtension::ParseInt("99999999999", 7), 7);
  EXPECT_EQ(StringExtension::ParseUShort("65535", 1), 65535);
  // 65535 is the largest 16-bit value, so one more falls back to the default.
  EXPECT_EQ(StringExtension::ParseUShort("65536", 1), 1);
  EXPECT_EQ(StringExtension::ParseUShort("-1", 1), 1);
}

TEST(StringExtensionTest, ParsingUsesTheCurrentCulture) {
  tapfit_test::ScopedCulture german("de-DE");
  EXPECT_FLOAT_EQ(StringExtension::ParseFloat("2,5", -1), 2.5f);
  // In German the point separates groups of digits and is skipped, which joins 1 and 5 into 15.
  EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1.5", -1), 15.0f);
}

TEST(StringExtensionTest, NullOrEmptyAndPredicateSearches) {
  // The cast gives nullptr the type const char*, so this covers a null pointer, not just an empty
  // text.
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::string()));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(std::string("a")));

  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  EXPECT_EQ(StringExtension::IndexOf("ab1c2", isDigit), 2);
  EXPECT_EQ(StringExtension::LastIndexOf("ab1c2", isDigit), 4);
  EXPECT_EQ(StringExtension::IndexOf("abc", isDigit), -1);
  EXPECT_EQ(StringExtension::LastIndexOf("", isDigit), -1);
}

}  // namespace
