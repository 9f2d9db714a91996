/*
 * Checks the typed front end of the JSON code by writing reflected objects, comparing the exact
 * text, and reading it back. Writing follows the order of the reflected fields and the runtime
 * type of the object; reading starts from a default-constructed object and overwrites the fields
 * that the text supplies with a fitting value. Dates, curves and key frames pass through
 * converters, which may add a type tag. Errors fall into two groups: malformed text gives an empty
 * result, while well-formed text that cannot be converted throws. One setting, enumerations as
 * names, is shared state in JSONSerializer and lasts for a single write.
 */
#include "foundation/json/JsonConvert.h"

#include <gtest/gtest.h>

#include <string>

#include "JsonTypes.h"
#include "engine/base/Errors.h"
#include "foundation/json/JSONSerializer.h"

namespace json_test {
namespace {

using tapfit::JsonConvert;
using tapfit::JSONSerializer;

// An empty optional is left out altogether and not written as null, so "b" shows up between "a"
// and "c" only once it holds a value.
TEST(JsonConvert, WritesPublicFieldsInOrderLeavingOutNone) {
  EXPECT_EQ(JsonConvert::SerializeObject(Sample{}), R"({"a":1,"c":0.5})");
  Sample withB;
  withB.b = "x";
  EXPECT_EQ(JsonConvert::SerializeObject(withB), R"({"a":1,"b":"x","c":0.5})");
}

// An unknown member is skipped together with everything nested in it, and reading carries on with
// the next one. currentLevelIndex is therefore still read after "unknown".
TEST(JsonConvert, LevelsExampleRoundTripsWithExtraAndMissingMembers) {
  LevelsManagerData data;
  data.levels = {LevelType::Level1, LevelType::Level2, LevelType::Level3};
  data.currentLevelIndex = 3;
  const std::string text = JsonConvert::SerializeObject(data);
  EXPECT_EQ(text, R"({"levels":[0,1,2],"currentLevelIndex":3})");

  const auto read = JsonConvert::DeserializeObject<LevelsManagerData>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->levels, data.levels);
  EXPECT_EQ(read->currentLevelIndex, 3);

  const auto extra = JsonConvert::DeserializeObject<LevelsManagerData>(
      R"({"levels":[2],"unknown":{"deep":[1,{"x":null}]},"currentLevelIndex":4})");
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->levels, std::vector<LevelType>{LevelType::Level3});
  EXPECT_EQ(extra->currentLevelIndex, 4);

  const auto missing = JsonConvert::DeserializeObject<LevelsManagerData>(R"({"levels":[1]})");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->currentLevelIndex, 7) << "the constructor's value";
}

// The switch to names is used up by the next write: it reads false right after, and the second
// write gives the number 2 again. Code that wants names must set it before each call.
TEST(JsonConvert, EnumerationsAsNumbersOrForOneWriteAsNames) {
  WithLevel value;
  value.level = LevelType::Level3;
  EXPECT_EQ(JsonConvert::SerializeObject(value), R"({"level":2})");
  JSONSerializer::SetSerializeEnumAsString(true);
  EXPECT_EQ(JsonConvert::SerializeObject(value), R"({"level":"Level3"})");
  EXPECT_FALSE(JSONSerializer::SerializeEnumAsString());
  EXPECT_EQ(JsonConvert::SerializeObject(value), R"({"level":2})");

  // Reading needs no switch, since the value in the text decides whether a name or a number is
  // looked up.
  for (const char* text : {R"({"level":"Level3"})", R"({"level":2})"}) {
    const auto read = JsonConvert::DeserializeObject<WithLevel>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, LevelType::Level3) << text;
  }
  // Names match by exact case, and a name that matches no enumerator, the empty one included,
  // throws; the field does not silently keep its default.
  for (const char* text : {R"({"level":"Level9"})", R"({"level":"level3"})", R"({"level":""})"})
    EXPECT_THROW(JsonConvert::DeserializeObject<WithLevel>(text), engine::FormatError) << text;
}

TEST(JsonConvert, EscapesStringsByCodeUnit) {
  EXPECT_EQ(JsonConvert::SerializeObject(std::string("a\tb\xC3\xA9/")), R"("a\tb\u00e9/")");
  const auto read = JsonConvert::DeserializeObject<std::string>(R"("a\tb\u00e9\/\ud83d\ude00\"")");
  EXPECT_EQ(read, "a\tb\xC3\xA9/\xF0\x9F\x98\x80\"");
}

// The default 0.5 tells a skipped member from an assigned one. Strings, booleans, null, lists and
// objects leave it alone, and so does a name that differs by case or by a trailing space. The word
// 5x is different: it counts as a number that fails to parse, so the field is set to 0.
TEST(JsonConvert, AMemberIsAssignedOnlyWhenItReadsAsTheFieldsType) {
  struct Case {
    const char* text;
    float expected;
  };
  const Case cases[] = {
      {R"({"c":5})", 5.0f},    {R"({"c":-2.5e1})", -25.0f}, {R"({"c":"5"})", 0.5f},
      {R"({"c":true})", 0.5f}, {R"({"c":null})", 0.5f},     {R"({"c":[5]})", 0.5f},
      {R"({"c":{}})", 0.5f},   {R"({"c":5x})", 0.0f},       {R"({"C":5,"c ":6})", 0.5f},
  };
  for (const Case& c : cases) {
    const auto read = JsonConvert::DeserializeObject<Sample>(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->c, c.expected) << c.text;
  }
}

// The list elements are integers and become enumerators by value, so [0,2,1] gives Level1, Level3,
// Level2.
TEST(JsonConvert, ListOfIntegersIntoAnArrayOfAnEnumeration) {
  using Levels = std::array<LevelType, 3>;
  const engine::Variant value = JsonConvert::DeserializeObject("[0,2,1]", engine::TypeOf<Levels>());
  ASSERT_TRUE(value.Is<Levels>());
  EXPECT_EQ(value.Get<Levels>(), (Levels{LevelType::Level1, LevelType::Level3, LevelType::Level2}));
  // Another length is not that array type: the field keeps its value.
  const auto read = JsonConvert::DeserializeObject<Everything>(R"({"fixed":[1,1]})");
  EXPECT_EQ(read->fixed, Levels{});
}

// The text holds whole seconds in UTC, so the 999 milliseconds are lost on the way. Reading gives
// a time of kind Local, which is why the comparisons go through ToUniversalTime() and hold in
// whatever time zone the test runs.
TEST(JsonConvert, DateTimeRoundTripsToTheSecond) {
  const engine::DateTime utc(2024, 2, 29, 23, 59, 58, 999, engine::DateTimeKind::Utc);
  Everything value;
  value.when = utc;
  const std::string text = JsonConvert::SerializeObject(value);
  EXPECT_NE(text.find(R"("when":{"__type":"DateTime","iso":"2024-02-29T23:59:58Z"})"), std::string::npos)
      << text;

  const auto read = JsonConvert::DeserializeObject<Everything>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->when.Kind(), engine::DateTimeKind::Local);
  // The expected ticks are the original ones less the fraction that was dropped: 23:59:58.999
  // comes back as 23:59:58.
  EXPECT_EQ(read->when.ToUniversalTime().Ticks(), utc.Ticks() - 999 * engine::TimeSpan::TicksPerMillisecond);

  const engine::DateTime local(2023, 7, 1, 8, 0, 0, engine::DateTimeKind::Local);
  const auto back = JsonConvert::DeserializeObject<engine::DateTime>(JsonConvert::SerializeObject(local));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToUniversalTime(), local.ToUniversalTime());

  // The tag selects the converter, and a date it cannot parse throws; it does not count as
  // malformed JSON.
  EXPECT_THROW(JsonConvert::DeserializeObject<engine::DateTime>(R"({"__type":"DateTime","iso":"soon"})"),
               engine::FormatError);
}

TEST(JsonConvert, CurvesAndKeyFramesThroughTheirConverters) {
  Everything value;
  value.curve.AddKey(engine::Keyframe(1, 2, 0.5f, -0.5f, 0.25f, 0.75f));
  // Added second but earlier in time, this key comes first in the written curve, as the check on
  // the text below shows.
  value.curve.AddKey(0, 1);
  value.key = engine::Keyframe(3, 4);
  value.key.weightedMode = engine::WeightedMode::Both;
  const std::string text = JsonConvert::SerializeObject(value);
  // WeightedMode::Both is written as its number, 3, and 0.333333343 is the float nearest to one
  // third in nine significant digits, enough to read back the same float.
  EXPECT_NE(text.find(R"("key":{"inTangent":0,"outTangent":0,"inWeight":0.333333343,"outWeight":0.333333343,)"
                      R"("weightedMode":3,"time":3,"value":4})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("curve":{"__type":"AnimationCurve","keys":[{"inTangent":0,)"), std::string::npos)
      << text;

  const auto read = JsonConvert::DeserializeObject<Everything>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->curve.Keys(), value.curve.Keys());
  EXPECT_EQ(read->key, value.key) << "an untagged key frame reads through its own converter";

  // Read as general objects, a tagged dictionary becomes its converter's value; a key frame stays a
  // dictionary.
  const engine::Variant general = JsonConvert::DeserializeObject(text, tapfit::JSONParser::objectType());
  const auto& dict = general.Get<engine::VariantDict>();
  EXPECT_TRUE(dict.at("curve").Is<engine::AnimationCurve>());
  EXPECT_TRUE(dict.at("when").Is<engine::DateTime>());
  EXPECT_TRUE(dict.at("key").Is<engine::VariantDict>());
}

// Fills fields of many kinds, compares the text, then reads it back. Integer and enumeration keys
// are written as bare numbers, as in {1:"a"}, which is not standard JSON but which this reader
// accepts.
TEST(JsonConvert, ContainersHoldersAndPolymorphicPointers) {
  Everything value;
  value.inner = {3, "three"};
  value.list = {1, 2};
  // Listed as 2, 1 on purpose: std::map sorts its keys, so the text has 1 first.
  value.byId = {{2, "b"}, {1, "a"}};
  value.byLevel[LevelType::Level2] = 5;
  value.dict["k"] = engine::Variant(engine::VariantList{engine::Variant(true), engine::Variant()});
  value.any = engine::Variant(std::int64_t{-4});
  // A Bird behind an Animal pointer is written with its own field after the inherited one. The
  // text carries no type name, so the read side checks just the member that Animal itself
  // declares.
  value.animal = std::make_shared<Bird>();
  value.letter = u'\u00e9';
  value.guid = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const std::string text = JsonConvert::SerializeObject(value);
  // The comparison stops before "when", as the date and the curve have tests of their own. The
  // empty "maybe" leaves no trace between "animal" and "letter".
  EXPECT_EQ(text.substr(0, text.find(R"(,"when")")),
            R"({"level":2,"inner":{"x":3,"name":"three"},"list":[1,2],"fixed":[0,0,0],"byId":{1:"a",2:"b"},)"
            R"("byLevel":{1:5},"dict":{"k":[true,null]},"any":-4,"animal":{"legs":4,"flies":true},)"
            R"("letter":"\u00e9","guid":"0f8fad5b-d9cb-469f-a165-70867728950e")");

  const auto read = JsonConvert::DeserializeObject<Everything>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->inner, value.inner);
  EXPECT_EQ(read->list, value.list);
  EXPECT_EQ(read->byId, value.byId);
  EXPECT_EQ(read->byLevel.at(LevelType::Level2), 5);
  EXPECT_EQ(read->dict, value.dict);
  EXPECT_EQ(read->any, value.any);
  ASSERT_TRUE(read->animal);
  EXPECT_EQ(read->animal->legs, 4);
  EXPECT_FALSE(read->maybe);
  EXPECT_EQ(read->letter, u'\u00e9');
  EXPECT_EQ(read->guid, value.guid);
  EXPECT_EQ(read->hidden, 5);

  const Bird bird;
  // Even through a reference to the base, the runtime type decides which fields are written.
  EXPECT_EQ(JsonConvert::SerializeObject(static_cast<const Animal&>(bird)), R"({"legs":4,"flies":true})");

  // The optional starts empty, so an Inner is made for it: x comes from the text, and name keeps
  // the default of Inner.
  const auto maybe = JsonConvert::DeserializeObject<Everything>(R"({"maybe":{"x":8},"hidden":1})");
  ASSERT_TRUE(maybe && maybe->maybe);
  EXPECT_EQ(maybe->maybe->x, 8);
  EXPECT_EQ(maybe->maybe->name, "inner");
  EXPECT_EQ(maybe->hidden, 5) << "a non-public field is not read";
}

// A list must keep its length and positions, so an element that does not fit becomes 0 instead of
// being dropped. A map entry has no position to keep, so the one for 2, whose value 7 is not a
// string, is left out. Keys may be quoted or bare, but one that is no number at all throws.
TEST(JsonConvert, BadElementsTakeTheirDefaultAndBadEntriesAreLeftOut) {
  const auto read =
      JsonConvert::DeserializeObject<Everything>(R"({"list":[1,"x",3,null],"byId":{"1":"a","2":7,3:"c"}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->list, (std::vector<int>{1, 0, 3, 0}));
  EXPECT_EQ(read->byId, (std::map<int, std::string>{{1, "a"}, {3, "c"}}));
  EXPECT_THROW(JsonConvert::DeserializeObject<Everything>(R"({"byId":{"one":"a"}})"), engine::FormatError);
}

// The typed form separates two outcomes: null or empty text gives an empty optional, while a good
// value of the wrong shape, such as a list for Sample, throws.
TEST(JsonConvert, AValueThatCannotBeTheTypeAskedForIsTheCallersError) {
  EXPECT_THROW(JsonConvert::DeserializeObject<Sample>("[1,2]"), engine::InvalidOperationError);
  EXPECT_THROW(JsonConvert::DeserializeObject<float>(R"("5")"), engine::InvalidOperationError);
  EXPECT_FALSE(JsonConvert::DeserializeObject<Sample>("null"));
  EXPECT_FALSE(JsonConvert::DeserializeObject<Sample>(""));
  // The untyped form gives what was read.
  const engine::Variant value = JsonConvert::DeserializeObject("[1,2]", engine::TypeOf<Sample>());
  EXPECT_TRUE(value.Is<engine::VariantList>());
  EXPECT_TRUE(JsonConvert::DeserializeObject("", engine::TypeOf<Sample>()).IsNone());
}

}  // namespace
}  // namespace json_test
