/*
 * Feeds JSON text to the parser in two ways and checks what comes back. General() asks for plain
 * objects, so the result is a Variant of dictionaries, lists and scalars, while JsonConvert hands
 * the same parser a reflected type and gives back an optional of it. The number cases close the
 * circle by serializing the read object and comparing strings. Together they pin down a lenient
 * reader: faulty text yields none instead of an exception, and odd spacing, missing commas and
 * trailing text are tolerated.
 */
#include "foundation/json/JSONParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "JsonTypes.h"
#include "foundation/json/Json.h"
#include "foundation/json/JsonConvert.h"

namespace json_test {
namespace {

using engine::Variant;
using engine::VariantDict;
using engine::VariantList;
using tapfit::JsonConvert;
using tapfit::JSONParser;

// Asking for objectType() leaves the choice of type to the text itself, so the shape and the
// spelling of a value decide what the Variant holds.
Variant General(std::string_view text) {
  return JSONParser::Parse(text, JSONParser::objectType());
}

// Pins the token numbers and the order in which the converters are registered, which the begin() +
// n lookups below rely on: DateTime, then AnimationCurve, then Keyframe.
TEST(JSONParser, TokenKindsAndRegistriesInTheirOrder) {
  EXPECT_EQ(static_cast<int>(JSONParser::TOKEN::NONE), 0);
  EXPECT_EQ(static_cast<int>(JSONParser::TOKEN::NUMBER), 8);
  EXPECT_EQ(static_cast<int>(JSONParser::TOKEN::NULL_LITERAL), 11);
  EXPECT_EQ(JSONParser::WORD_BREAK, "{}[],:\"");

  const auto& byType = tapfit::Json::JsonConverters();
  ASSERT_EQ(byType.size(), 3u);
  EXPECT_EQ(byType.begin()->first, &engine::TypeOf<engine::DateTime>());
  EXPECT_EQ((byType.begin() + 2)->first, &engine::TypeOf<engine::Keyframe>());
  const auto& byTag = tapfit::Json::JsonConvertersString();
  ASSERT_EQ(byTag.size(), 3u);
  // Both registries must hand out the same converter for a type, whether it is looked up by type
  // or by tag.
  EXPECT_EQ(byTag.at("AnimationCurve"), (byType.begin() + 1)->second);
  EXPECT_TRUE(byTag.at("Keyframe")->IsCanBeDeserialized(engine::TypeOf<engine::Keyframe>()));
}

// Each word is read into ten numeric fields at once. The fields start at 9, so a 0 in the expected
// text shows that the parser stored zero for a word that does not fit, and not that it skipped the
// member. For 128, i8 becomes 0 because its maximum is 127, while u8 and the wider types take it.
TEST(JSONParser, NumbersAreParsedForTheTargetTypeAndGiveZeroWhenTheyDoNot) {
  struct Case {
    const char* word;
    const char* expected;  // the Numbers object written back
  };
  const Case cases[] = {
      {"127",
       R"({"i8":127,"u8":127,"i16":127,"u16":127,"i32":127,"u32":127,"i64":127,"u64":127,"f":127,"d":127})"},
      {"128",
       R"({"i8":0,"u8":128,"i16":128,"u16":128,"i32":128,"u32":128,"i64":128,"u64":128,"f":128,"d":128})"},
      {"-1", R"({"i8":-1,"u8":0,"i16":-1,"u16":0,"i32":-1,"u32":0,"i64":-1,"u64":0,"f":-1,"d":-1})"},
      {"65536", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":65536,"u32":65536,"i64":65536,"u64":65536,"f":65536,)"
                R"("d":65536})"},
      {"4294967296", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":4294967296,"u64":4294967296,)"
                     R"("f":4.2949673E+09,"d":4294967296})"},
      {"18446744073709551615",
       R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,)"
       R"("u64":18446744073709551615,"f":1.84467441E+19,"d":1.8446744073709552E+19})"},
      {"1.5", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":1.5,"d":1.5})"},
      {"0.1", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":0.1,"d":0.1})"},
      {"1e3", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":1000,"d":1000})"},
      {"-0", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":-0,"d":-0})"},
      {"1e999",
       R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":Infinity,"d":Infinity})"},
      {"12abc", R"({"i8":0,"u8":0,"i16":0,"u16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":0,"d":0})"},
  };
  for (const Case& c : cases) {
    std::string text = "{";
    // A comma goes in front of every member but the first, which is recognised by the text still
    // being just the opening brace.
    for (const char* name : {"i8", "u8", "i16", "u16", "i32", "u32", "i64", "u64", "f", "d"})
      text += std::string(text.size() > 1 ? "," : "") + "\"" + name + "\":" + c.word;
    const auto read = JsonConvert::DeserializeObject<Numbers>(text + "}");
    ASSERT_TRUE(read) << c.word;
    EXPECT_EQ(JsonConvert::SerializeObject(*read), c.expected) << c.word;
  }
}

// A point or an exponent makes a number a double even when its value is whole, as with 3.0 and
// 2E2. The value of "u" is one more than the largest int64, so it arrives as a uint64, while "n"
// is exactly the smallest int64 and still fits.
TEST(JSONParser, GeneralObjectsAreDictionariesListsAndInt64OrDouble) {
  const Variant value =
      General(R"( {"i":3, "d":3.0, "e":2E2, "n":-9223372036854775808, "u":9223372036854775808,
                                    "s":"x", "t":true, "z":null, "l":[{}, []], "b":bad, 4:"four"} )");
  const VariantDict& dict = value.Get<VariantDict>();
  EXPECT_EQ(dict.at("i"), Variant(std::int64_t{3}));
  EXPECT_EQ(dict.at("d"), Variant(3.0));
  EXPECT_EQ(dict.at("e"), Variant(200.0));
  EXPECT_EQ(dict.at("n"), Variant(std::numeric_limits<std::int64_t>::min()));
  EXPECT_EQ(dict.at("u"), Variant(std::uint64_t{9223372036854775808u}));
  EXPECT_EQ(dict.at("s"), Variant("x"));
  EXPECT_EQ(dict.at("t"), Variant(true));
  EXPECT_TRUE(dict.at("z").IsNone());
  EXPECT_EQ(dict.at("l"), Variant(VariantList{Variant(VariantDict{}), Variant(VariantList{})}));
  EXPECT_TRUE(dict.at("b").IsNone()) << "a bare word that is no literal";
  EXPECT_EQ(dict.at("4"), Variant("four")) << "a number name is taken as its text";
  // The dictionary keeps the order of the text, so the member written last is also the last entry.
  EXPECT_EQ((dict.end() - 1)->first, "4");
}

// A fault anywhere discards the result as a whole, even when good members came before it. The deep
// cases nest 100000 levels and must give none without exhausting the stack; the last of them is
// properly closed, so depth alone is enough for refusal.
TEST(JSONParser, MalformedTextReadsAsNoneWithoutThrowing) {
  const std::string deep(100000, '[');
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i)
      text += "{\"a\":";
    return text;
  }();
  const std::string cases[] = {
      "{\"a\":1,\"c\":",    // truncated
      "{\"a\":1",           // unclosed
      "{\"a\":\"open",      // unterminated string
      "\"open",             //
      "{\"a\\q\":1}",       // an unknown escape in a name
      "{\"\\u12\":1}",      // a short \u
      "\"\\ud8\"",          //
      "{\"a\" 1}",          // no colon
      "{\"i\":{\"x\" 5}}",  // reading goes on where the fault was found
      "[1,2",               //
      "[:",                 //
      "[1 tru]",            // a bare word in an array
      "nonsense",           //
      "}",                  //
      deep,                 //
      deepObjects,          //
      deep + std::string(100000, ']'),
  };
  for (const std::string& text : cases) {
    // Cut to 20 characters so that a failure on a deep case does not print 100000 brackets.
    const std::string shown = text.substr(0, 20);
    EXPECT_FALSE(JsonConvert::DeserializeObject<Sample>(text)) << shown;
    EXPECT_TRUE(General(text).IsNone()) << shown;
    // Everything has fields of many kinds, so this sends the faulty text down the typed paths too;
    // the result is left open and just the absence of an exception counts.
    EXPECT_NO_THROW(JSONParser::Parse(text, engine::TypeOf<Everything>())) << shown;
  }
  EXPECT_FALSE(JsonConvert::DeserializeObject<Sample>("{1:2}")) << "a class member needs a string name";
  // A malformed value is none; the object goes on.
  EXPECT_EQ(JsonConvert::DeserializeObject<Sample>(R"({"a":"\q","c":2})")->c, 2.0f);
}

// Parsing ends with the first complete value, so neither a second object nor surplus closing
// brackets count as a fault.
TEST(JSONParser, OnlyTheFirstValueIsRead) {
  EXPECT_EQ(JsonConvert::DeserializeObject<int>("12 34"), 12);
  EXPECT_EQ(JsonConvert::DeserializeObject<Sample>(R"({"a":2} trailing {"a":3})")->a, 2);
  EXPECT_EQ(General("[1]]]"), Variant(VariantList{Variant(std::int64_t{1})}));
}

// Standard JSON allows just space, tab, line feed and carriage return here; this reader also skips
// \v and \f around brackets, commas and colons.
TEST(JSONParser, VerticalTabAndFormFeedCountAsWhitespace) {
  EXPECT_EQ(General("\f[\v1\f,2\v]"),
            Variant(VariantList{Variant(std::int64_t{1}), Variant(std::int64_t{2})}));
  EXPECT_EQ(JsonConvert::DeserializeObject<Sample>("{\"a\"\f:\v3}")->a, 3);
}

// Commas between members are optional and may be doubled. A repeated name is assigned again in
// text order, so "a" is first 1 and ends as 2.
TEST(JSONParser, MembersMayRepeatOrGoWithoutCommas) {
  const auto read = JsonConvert::DeserializeObject<Sample>(R"({"a":1 "a":2,,"c":4})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->a, 2);
  EXPECT_EQ(read->c, 4.0f);
}

}  // namespace
}  // namespace json_test
