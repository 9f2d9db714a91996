/*
 * Checks a record that carries a value of varying type through JSON as two strings, a type name
 * and the value's text. SetValue fills both strings, OnBeforeSerialize renews them from the live
 * value, and OnAfterDeserialize rebuilds the value from them. The value itself is not available on
 * a loaded record until that last hook has run. When rebuilding fails, the strings are kept.
 */
#include "util/serialization/JSONSerializedValue.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "SerializationTypes.h"
#include "foundation/json/JSONParser.h"
#include "foundation/json/JsonConvert.h"
#include "support/EngineTest.h"

namespace {

using engine::TypeOf;
using engine::Variant;
using tapfit::JsonConvert;
using tapfit::JSONSerializedValue;

class JSONSerializedValueTest : public testsupport::EngineTest {
 protected:
  // What the engine does to the record: hook, write the stored fields, read them into a new record, hook.
  static JSONSerializedValue WriteAndRead(JSONSerializedValue& record) {
    record.OnBeforeSerialize();
    const std::string text = JsonConvert::SerializeObject(record);
    std::optional<JSONSerializedValue> loaded = JsonConvert::DeserializeObject<JSONSerializedValue>(text);
    EXPECT_TRUE(loaded.has_value()) << text;
    // EXPECT only records the failure, and ASSERT cannot be used in a function that returns a
    // value, so this check keeps the empty optional from being dereferenced.
    if (!loaded) return {};
    loaded->OnAfterDeserialize();
    return *loaded;
  }
};

TEST_F(JSONSerializedValueTest, ListOfIntegersSurvivesWriteAndRead) {
  JSONSerializedValue record;
  record.SetValue(Variant::From(std::vector<int>{3, 1, 2}));
  // SetValue writes both strings at once, before any serialize hook runs.
  EXPECT_EQ(record.type, "List<int>");
  EXPECT_EQ(record.json, "[3,1,2]");

  const JSONSerializedValue loaded = WriteAndRead(record);
  // TryGet gives null when another type is held; stopping here keeps Get from being called on the
  // wrong type.
  ASSERT_NE(loaded.Value().TryGet<std::vector<int>>(), nullptr);
  EXPECT_EQ(loaded.Value().Get<std::vector<int>>(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(loaded.type, "List<int>");
}

TEST_F(JSONSerializedValueTest, BeforeSerializeRefreshesTheTextFromTheValue) {
  JSONSerializedValue record;
  record.SetValue(Variant::From(serialization_test::Mode::Auto));
  EXPECT_EQ(record.type, "serialization_test::Mode");
  record.json = "stale";
  record.OnBeforeSerialize();
  // The enum is written as its number, Auto = 5, not as its name.
  EXPECT_EQ(record.json, "5");
  // The text "5" alone could be a plain integer; the stored type name is what brings it back as a
  // Mode.
  EXPECT_TRUE(WriteAndRead(record).Value().Is<serialization_test::Mode>());

  // No value: the stored text is left alone, and an empty text reads as nothing.
  JSONSerializedValue empty;
  empty.json = "[1]";
  empty.OnBeforeSerialize();
  EXPECT_EQ(empty.json, "[1]");
  JSONSerializedValue blank;
  blank.OnAfterDeserialize();
  EXPECT_TRUE(blank.Value().IsNone());
}

TEST_F(JSONSerializedValueTest, TypeNameResolvesByFullNameThenBySimpleName) {
  const engine::TypeInfo& own = TypeOf<JSONSerializedValue>();
  // Addresses are compared, so both spellings must lead to the very same TypeInfo object.
  EXPECT_EQ(JSONSerializedValue::ResolveType("tapfit::JSONSerializedValue"), &own);
  EXPECT_EQ(JSONSerializedValue::ResolveType("JSONSerializedValue"), &own);
  // An empty name and an unknown name differ: the first means a general object, the second
  // resolves to null.
  EXPECT_EQ(JSONSerializedValue::ResolveType(""), &tapfit::JSONParser::objectType());
  EXPECT_EQ(JSONSerializedValue::ResolveType("NoSuchType"), nullptr);

  // An empty type name reads the text as a general object.
  JSONSerializedValue general;
  general.json = R"({"a":1})";
  general.OnAfterDeserialize();
  ASSERT_TRUE(general.Value().Is<engine::VariantDict>());
  // With no declared type to follow, a whole number is read as a 64-bit integer.
  EXPECT_EQ(general.Value().Get<engine::VariantDict>().at("a"), Variant(std::int64_t{1}));
}

TEST_F(JSONSerializedValueTest, UnknownTypeOrUnreadableTextKeepsTheStoredStrings) {
  JSONSerializedValue unknown;
  unknown.json = "[1]";
  unknown.type = "NoSuchType";
  unknown.OnAfterDeserialize();
  EXPECT_TRUE(unknown.Value().IsNone());
  // Together with OnBeforeSerialize leaving the text alone when there is no value, this lets a
  // record of an unresolvable type be saved again without losing its data.
  EXPECT_EQ(unknown.json, "[1]");
  EXPECT_EQ(unknown.type, "NoSuchType");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "\"NoSuchType\""));

  JSONSerializedValue broken;
  broken.json = "[1,";
  broken.type = "List<int>";
  broken.OnAfterDeserialize();
  EXPECT_EQ(broken.json, "[1,");
  EXPECT_EQ(broken.type, "List<int>");
}

}  // namespace
