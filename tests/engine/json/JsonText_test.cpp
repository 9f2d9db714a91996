#include "engine/json/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/text/NumberFormatter.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out;
  engine::AppendQuoted(out, text);
  return out;
}

TEST(JsonText, QuotesByUtf16UnitWithTheShortEscapes) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // Some invalid forms decode to a value that UTF-8 forbids: C0 AF would be '/', ED A0 80 would be
  // U+D800 and F4 90 80 80 would be U+110000. The string with a zero byte is built by length
  // because a literal would end there, and literals are split where the "a" would join the hex
  // escape.
  const Case cases[] = {
      {"plain / text", R"("plain / text")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {std::string(1, '\0'), R"("\u0000")"},
      {"tab\t\xC3\xA9", R"("tab\t\u00e9")"},      // é
      {"\xE2\x82\xAC", R"("\u20ac")"},            // €
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},  // an emoji: a surrogate pair
      {"\xFF"
       "a",
       R"("\ufffda")"},  // not a lead byte
      {"\xE2\x82"
       "a",
       R"("\ufffd\ufffda")"},                                 // truncated: one replacement a byte
      {"\xC0\xAF", R"("\ufffd\ufffd")"},                      // overlong
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
      {"", R"("")"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Quoted(c.text), c.expected) << c.expected;
}

TEST(JsonText, QuotesASingleUnit) {
  const std::pair<char16_t, const char*> cases[] = {{u'a', R"("a")"},
                                                    {u'"', R"("\"")"},
                                                    {u'\n', R"("\n")"},
                                                    {u'\u00e9', R"("\u00e9")"},
                                                    {0xD800, R"("\ud800")"}};
  for (const auto& [unit, expected] : cases) {
    std::string out;
    engine::AppendQuoted(out, unit);
    EXPECT_EQ(out, expected);
  }
}

TEST(JsonText, NumbersAsDigitsAndRoundTripText) {
  auto text = [](auto value) {
    std::string out = "x";  // appends, never replaces
    engine::AppendNumber(out, value);
    return out.substr(1);
  };
  // An 8-bit integer must come out as digits, not as a character.
  EXPECT_EQ(text(std::int8_t{-128}), "-128");
  EXPECT_EQ(text(std::uint16_t{65535}), "65535");
  EXPECT_EQ(text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(text(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(text(0.5f), "0.5");
  // The float has its own shortest form: widened to double first, 0.1f would need many more
  // digits.
  EXPECT_EQ(text(0.1f), "0.1");
  EXPECT_EQ(text(5.0f), "5");
  EXPECT_EQ(text(0.1), "0.1");
  EXPECT_EQ(text(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(text(1e20), "1E+20");
  EXPECT_EQ(text(std::nan("")), "NaN");
}

// The writer's shortcut for floating values must give the formatting module's round-trip text exactly.
TEST(JsonText, FloatingTextIsTheFormattersRoundTripText) {
  // A fixed seed repeats the same sequence on every run. It must not be zero, since shifts and
  // XORs would then give zero forever.
  std::uint64_t seed = 88172645463325252ull;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  // Returns an empty string when both texts agree, otherwise the pair for the failure message.
  auto check = [](auto value) {
    std::string ours;
    engine::AppendNumber(ours, value);
    std::string theirs;
    engine::NumberFormatter::AppendRoundTrip(theirs, value);
    return ours == theirs ? std::string() : ours + " != " + theirs;
  };
  int failures = 0;
  // The limit is tested once a round, and a round checks ten values, so slightly more than ten
  // failures can be reported.
  for (int i = 0; i < 100000 && failures < 10; ++i) {
    const std::uint64_t bits = next();
    float f;
    const auto fbits = static_cast<std::uint32_t>(bits);
    // Copying raw bits reaches values that arithmetic rarely gives, such as NaN, infinities and
    // subnormals.
    std::memcpy(&f, &fbits, sizeof(f));
    double d;
    std::memcpy(&d, &bits, sizeof(d));
    // Ranges from -1000000 to 999999; 12345, for example, gives 123.45 when divided by 100.
    const auto k = static_cast<std::int64_t>(bits % 2000000) - 1000000;
    for (const float value : {f, static_cast<float>(k) / 100.0f, static_cast<float>(k) / 8.0f,
                              static_cast<float>(k) * 0.1f, static_cast<float>(k) * 1024.0f}) {
      const std::string problem = check(value);
      // The comma keeps the increment under the same `if`, so only real mismatches count.
      if (!problem.empty()) ADD_FAILURE() << problem << " (float)", ++failures;
    }
    for (const double value : {d, static_cast<double>(k) / 100.0, static_cast<double>(k) * 0.1, 0.1 * k + 0.2,
                               static_cast<double>(k) * 1e9}) {
      const std::string problem = check(value);
      if (!problem.empty()) ADD_FAILURE() << problem << " (double)", ++failures;
    }
  }
}

TEST(JsonText, Utf8OfScalarValues) {
  std::string out;
  // The last two are not scalar values, a surrogate and one past U+10FFFF, and each must come out
  // as U+FFFD.
  for (char32_t code : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}})
    engine::AppendUtf8(out, code);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
