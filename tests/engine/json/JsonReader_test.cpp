/*
 * Checks the JSON reader on accepted and rejected texts, the writer against the reader, and the
 * cursor that walks a text token by token. Accepted texts mostly go through the Read helper, which
 * reports the parser's error if one comes up. Rejected ones call TryParse with a target that
 * already holds 42, to see both the position of the fault and that the target keeps its value. The
 * cursor is laxer than the reader: it takes a raw tab inside a string and hands out unknown words.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/Errors.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonError;
using engine::JsonReader;
using engine::Variant;
using engine::VariantDict;
using engine::VariantList;

// EXPECT is used because ASSERT cannot return from a function with a result. After a failure the
// caller goes on with whatever `value` holds.
Variant Read(std::string_view text) {
  Variant value;
  JsonError error;
  EXPECT_TRUE(JsonReader::TryParse(text, value, error)) << text << ": " << error.ToString();
  return value;
}

TEST(JsonReader, ReadsEveryKindOfValue) {
  // The number's form picks its type: -12 is a signed 64-bit integer, 2.5e1 is a double because of
  // its point and exponent, and 18446744073709551615, too large for the signed type, becomes
  // unsigned.
  const Variant value = Read(R"( {"b": true, "n": null, "i": -12, "d": 2.5e1, "s": "x\/y\u00e9",
                                 "list": [1, [], {}], "big": 18446744073709551615, "huge": 1e300, "tiny": 1e-400 } )");
  const VariantDict& dict = value.Get<VariantDict>();
  ASSERT_EQ(dict.size(), 9u);
  EXPECT_EQ(dict.begin()->first, "b");  // member order kept
  EXPECT_EQ(dict.at("b"), Variant(true));
  EXPECT_TRUE(dict.at("n").IsNone());
  EXPECT_EQ(dict.at("i"), Variant(std::int64_t{-12}));
  EXPECT_EQ(dict.at("d"), Variant(25.0));
  EXPECT_EQ(dict.at("s"), Variant("x/y\xC3\xA9"));
  EXPECT_EQ(dict.at("list"),
            Variant(VariantList{Variant(std::int64_t{1}), Variant(VariantList{}), Variant(VariantDict{})}));
  EXPECT_EQ(dict.at("big"), Variant(std::uint64_t{18446744073709551615u}));
  EXPECT_EQ(dict.at("huge"), Variant(1e300));
  EXPECT_EQ(dict.at("tiny"), Variant(0.0));  // an underflow is zero, not an error
}

TEST(JsonReader, DecodesSurrogatePairsAndReplacesLoneOnes) {
  // The halves combine as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes in UTF-8.
  EXPECT_EQ(Read(R"("\ud83d\ude00")"), Variant("\xF0\x9F\x98\x80"));
  EXPECT_EQ(Read(R"("\ud83dx")"), Variant("\xEF\xBF\xBDx"));
  // Halves in the wrong order do not pair up: each becomes its own U+FFFD.
  EXPECT_EQ(Read(R"("\ude00\ud83d")"), Variant("\xEF\xBF\xBD\xEF\xBF\xBD"));
  // The second escape is not a low half, so only the first is replaced and the A survives. The
  // expected literal is split because \xBD followed by A would be read as one longer hex escape.
  EXPECT_EQ(Read(R"("\ud83d\u0041")"), Variant("\xEF\xBF\xBD"
                                               "A"));
}

TEST(JsonReader, RepeatedNameKeepsFirstPlaceAndLastValue) {
  const Variant value = Read(R"({"a":1,"b":2,"a":3})");
  const VariantDict& dict = value.Get<VariantDict>();
  // Had the second "a" been removed and added again at the end, "b" would now come first.
  EXPECT_EQ(dict.begin()->first, "a");
  EXPECT_EQ(dict.at("a"), Variant(std::int64_t{3}));
}

TEST(JsonReader, SkipsAByteOrderMarkAndMayAllowTrailingData) {
  EXPECT_EQ(Read("\xEF\xBB\xBF[1]"), Variant(VariantList{Variant(std::int64_t{1})}));
  Variant value;
  JsonError error;
  // Without this option, data after the value is a fault, as the "[1] x" case below shows.
  EXPECT_TRUE(JsonReader::TryParse("[1] [2]", value, error, {.allowTrailingData = true}));
}

TEST(JsonReader, ReportsFaultsWithAPosition) {
  struct Case {
    std::string text;
    const char* message;
    std::size_t line;
    std::size_t column;
  };
  const Case cases[] = {
      {"", "unexpected end of text", 1, 1},
      {"{\"a\":1,\n  \"b\" 2}", "expected ':' after a member name", 2, 7},
      {"[1 2]", "expected ',' or ']' after an element", 1, 4},
      {"{\"a\":1,}", "expected a member name", 1, 8},
      {"[1,]", "unexpected ']'", 1, 4},
      {"\"abc", "unterminated string", 1, 1},
      {R"("a\x")", "bad escape in a string", 1, 3},
      {R"("\u12g4")", "bad escape in a string", 1, 2},
      {"\"a\tb\"", "control character in a string", 1, 3},
      {"tru", "unexpected word 'tru'", 1, 1},
      {"01", "bad number '01'", 1, 1},
      {"-", "bad number '-'", 1, 1},
      {"1.", "bad number '1.'", 1, 1},
      {"1e999", "number out of range '1e999'", 1, 1},
      {"[1] x", "unexpected data after the value", 1, 5},
      {"{\"a\":[1,{\"b\":", "unexpected end of text", 1, 14},
  };
  for (const Case& c : cases) {
    Variant value(42);
    JsonError error;
    EXPECT_FALSE(JsonReader::TryParse(c.text, value, error)) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text;
    EXPECT_EQ(value, Variant(42)) << "untouched on failure: " << c.text;
  }
}

TEST(JsonReader, WhitespaceIsOnlySpaceTabLineFeedAndCarriageReturn) {
  EXPECT_EQ(Read(" \t\n\r[ \t\n\r1 \t\n\r, \t\n\r{ \t\n\r\"a\" \t\n\r: \t\n\rtrue \t\n\r} \t\n\r] \t\n\r"),
            Variant(VariantList{Variant(std::int64_t{1}), Variant(VariantDict{{"a", Variant(true)}})}));
  // Vertical tab and form feed are not whitespace, wherever they stand: the read fails at the token
  // they are in or next to.
  struct Case {
    const char* text;
    std::size_t offset;
  };
  // Offsets count from 0. After a bracket, comma or colon the stray character is itself the fault.
  // After a word or number it becomes part of that token, so "null\f" fails at 0 and "[1\f]" at 1,
  // where the token starts.
  const Case cases[] = {
      {"[\f]", 1},    {"[\v]", 1}, {"\f[]", 0},        {"[]\v", 2},           {"[1\f]", 1},  {"[\v1]", 1},
      {"[1,\f2]", 3}, {"{\f}", 1}, {"{\"a\"\v:1}", 4}, {"{\"a\":\ftrue}", 5}, {"null\f", 0},
  };
  for (const Case& c : cases) {
    // Written as JSON, the control character shows up as an escape in a failure message.
    const std::string shown = engine::JsonWriter::Write(Variant(c.text));
    Variant value(42);
    JsonError error;
    EXPECT_FALSE(JsonReader::TryParse(c.text, value, error)) << shown;
    EXPECT_EQ(error.offset, c.offset) << shown << ": " << error.ToString();
    EXPECT_EQ(value, Variant(42)) << shown;
  }
}

TEST(JsonReader, DeepNestingIsAnErrorNotACrash) {
  // The limit is exact: 256 nested arrays parse and one more level does not. Parse throws
  // FormatError where TryParse returns false.
  const std::string deep(100000, '[');
  Variant value;
  JsonError error;
  EXPECT_FALSE(JsonReader::TryParse(deep, value, error));
  EXPECT_EQ(error.message, "nesting deeper than 256 levels");
  EXPECT_TRUE(JsonReader::TryParse(std::string(256, '[') + std::string(256, ']'), value, error));
  EXPECT_THROW(JsonReader::Parse(deep), engine::FormatError);
}

TEST(JsonWriter, WritesWhatTheReaderReadsBack) {
  const char* text =
      R"({"s":"a\"\\\n\u00e9","i":-3,"u":18446744073709551615,"d":0.1,"l":[true,false,null,[]],"o":{}})";
  const Variant value = Read(text);
  EXPECT_EQ(engine::JsonWriter::Write(value), text);
  // JSON has no number for NaN, so null takes its place.
  EXPECT_EQ(engine::JsonWriter::Write(Variant(std::nan(""))), "null");
  EXPECT_EQ(engine::JsonWriter::Write(Variant(u'x')), R"("x")");
}

TEST(JsonCursor, TokensAndLenientStrings) {
  engine::JsonCursor cursor(" {\"a\" : [1, tru, null] } ");
  using engine::JsonToken;
  // `text` is a view and owns nothing, so each result is checked before `scratch` goes into the
  // next ReadString.
  std::string scratch;
  std::string_view text;
  EXPECT_EQ(cursor.Peek(), JsonToken::CurlyOpen);
  cursor.Advance();
  ASSERT_EQ(cursor.Peek(), JsonToken::String);
  EXPECT_EQ(cursor.ReadString(text, scratch), engine::JsonStringStatus::Ok);
  EXPECT_EQ(text, "a");
  EXPECT_EQ(cursor.Peek(), JsonToken::Colon);
  cursor.Advance();
  EXPECT_EQ(cursor.Peek(), JsonToken::SquaredOpen);
  cursor.Advance();
  EXPECT_EQ(cursor.Peek(), JsonToken::Number);
  // Brackets, colons and commas are stepped over with Advance, while numbers and words are
  // consumed by ReadWord, which returns their raw text unconverted.
  EXPECT_EQ(cursor.ReadWord(), "1");
  cursor.Advance();  // ','
  // An unknown word peeks as None, yet ReadWord still returns it, so a caller can name it in an
  // error.
  EXPECT_EQ(cursor.Peek(), JsonToken::None);
  EXPECT_EQ(cursor.ReadWord(), "tru");
  cursor.Advance();
  EXPECT_EQ(cursor.Peek(), JsonToken::Null);
  EXPECT_EQ(cursor.ReadWord(), "null");
  EXPECT_EQ(cursor.Peek(), JsonToken::SquaredClose);
  cursor.Advance();
  EXPECT_EQ(cursor.Peek(), JsonToken::CurlyClose);
  cursor.Advance();
  EXPECT_EQ(cursor.Peek(), JsonToken::End);

  engine::JsonCursor lenient("\"a\tb\" \"x\\qy\" z");
  EXPECT_EQ(lenient.ReadString(text, scratch), engine::JsonStringStatus::Ok);
  EXPECT_EQ(text, "a\tb");
  // Called to move past the blank, so that ReadString starts at the opening quote; the token
  // itself is of no interest.
  lenient.Peek();
  EXPECT_EQ(lenient.ReadString(text, scratch), engine::JsonStringStatus::BadEscape);
  EXPECT_EQ(lenient.Peek(), JsonToken::None) << "a bad escape still consumes the whole string";

  // The text ends on the backslash of an escape. The cursor must stop at the end and not look for
  // the character that should follow.
  engine::JsonCursor open("\"abc\\");
  EXPECT_EQ(open.ReadString(text, scratch), engine::JsonStringStatus::Unterminated);
  EXPECT_TRUE(open.AtEnd());
}

}  // namespace
