/*
 * Checks field lookup through reflection, marker data on fields, and the comparing and patching of
 * objects by marked fields. GetDeepField and GetDeepFields search from the derived type towards
 * the base, and FindFields and DiffFields give their results in that same order. DiffFields turns
 * each changed field into a SerializedField holding a name and JSON text, which ApplyValue can
 * write onto another object. The log is cleared before each diff so that only its own lines are
 * counted.
 */
#include "util/serialization/SerializeUtility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SerializationTypes.h"
#include "support/EngineTest.h"
#include "util/serialization/MarkerAttributes.h"

namespace {

using engine::TypeOf;
using engine::Variant;
using serialization_test::Mode;
using serialization_test::Panel;
using serialization_test::Slider;
using tapfit::PropertyValueAttribute;
using tapfit::SerializedField;
using tapfit::SerializeUtility;
using tapfit::SortingLayerAttribute;

// Duplicates are kept, because a hidden base field appears beside the field that hides it.
std::vector<std::string> Names(const std::vector<const engine::FieldInfo*>& fields) {
  std::vector<std::string> names;
  for (const engine::FieldInfo* field : fields)
    names.push_back(field->name);
  return names;
}

// The expected key orders below are not alphabetical, so they rely on VariantDict iterating in the
// order the entries were added.
std::vector<std::string> Keys(const engine::VariantDict& dict) {
  std::vector<std::string> keys;
  for (const auto& entry : dict)
    keys.push_back(entry.first);
  return keys;
}

TEST(SerializeUtilityTest, DeepFieldIsTheNearestOneOfThatName) {
  const engine::TypeInfo& slider = TypeOf<Slider>();
  const engine::FieldInfo* shared = SerializeUtility::GetDeepField(slider, "shared");
  ASSERT_NE(shared, nullptr);
  // Both classes declare shared, and the field type tells which was found: the float of Slider
  // here, the int of Panel on the next line.
  EXPECT_EQ(shared->type, &TypeOf<float>());
  EXPECT_EQ(SerializeUtility::GetDeepField(TypeOf<Panel>(), "shared")->type, &TypeOf<int>());

  // A base field found through the derived type is addressed on the derived instance.
  Slider object;
  object.title = "mine";
  const engine::FieldInfo* title = SerializeUtility::GetDeepField(slider, "title");
  ASSERT_NE(title, nullptr);
  // The cast is only valid because title is declared as std::string; Address itself returns an
  // untyped pointer.
  EXPECT_EQ(*static_cast<std::string*>(title->Address(&object)), "mine");
  EXPECT_EQ(SerializeUtility::GetDeepField(slider, "missing"), nullptr);
}

TEST(SerializeUtilityTest, DeepFieldsRunMostDerivedFirstWithoutNonSerialized) {
  // shared appears twice, once per class, since a hidden field is not merged away. The private
  // secret_ is included, and only cache is left out.
  EXPECT_EQ(
      Names(SerializeUtility::GetDeepFields(TypeOf<Slider>())),
      (std::vector<std::string>{"shared", "speed", "steps", "secret_", "shared", "order", "title", "icon"}));
}

TEST(SerializeUtilityTest, MarkerDataReadsBackFromTheField) {
  const engine::TypeInfo& slider = TypeOf<Slider>();
  const engine::FieldInfo& order = *SerializeUtility::GetDeepField(slider, "order");
  // A sorting-layer field answers as a property-value field, not the other way round.
  const auto asPropertyValue = tapfit::GetAttribute<PropertyValueAttribute>(order);
  ASSERT_TRUE(asPropertyValue.has_value());
  EXPECT_EQ(asPropertyValue->PropertyName(), "sortingOrder");
  EXPECT_EQ(tapfit::GetAttribute<SortingLayerAttribute>(order).value().PropertyName(), "sortingOrder");
  const engine::FieldInfo& speed = *SerializeUtility::GetDeepField(slider, "speed");
  // speed bears the plain property marker, so asking for the more specific sorting-layer one finds
  // nothing.
  EXPECT_FALSE(tapfit::GetAttribute<SortingLayerAttribute>(speed).has_value());

  const auto enumArray =
      tapfit::GetAttribute<tapfit::EnumArrayAttribute>(*SerializeUtility::GetDeepField(slider, "steps"));
  ASSERT_TRUE(enumArray.has_value());
  EXPECT_EQ(enumArray->PropertyName(), "modes");
  EXPECT_EQ(enumArray->EnumType(), &TypeOf<Mode>());

  const auto link =
      tapfit::GetAttribute<tapfit::ResourceLinkAttribute>(*SerializeUtility::GetDeepField(slider, "icon"));
  ASSERT_TRUE(link.has_value());
  // The icon marker was written without a type, which makes engine::Object the linked type.
  EXPECT_EQ(link->resourceType, &TypeOf<engine::Object>());
  // Kind.IsOn answers whether a marker is present without reading its data.
  EXPECT_TRUE(tapfit::OverrideAttribute::Kind.IsOn(*SerializeUtility::GetDeepField(slider, "title")));
  EXPECT_FALSE(tapfit::ButtonAttribute::Kind.IsOn(*SerializeUtility::GetDeepField(slider, "title")));
}

TEST(SerializeUtilityTest, FindFieldsTakesInheritedFieldsAndDerivedMarkers) {
  Slider object;
  object.order = 4;
  const engine::VariantDict values = SerializeUtility::FindFields(&object, &PropertyValueAttribute::Kind);
  // order comes last because it belongs to the base, and it counts through its sorting-layer
  // marker. cache bears the property marker too but is non-serialized, so it is missing.
  EXPECT_EQ(Keys(values), (std::vector<std::string>{"speed", "steps", "secret_", "order"}));
  EXPECT_EQ(values.at("speed"), Variant(1.5f));
  EXPECT_EQ(values.at("order"), Variant(4));

  EXPECT_EQ(Keys(SerializeUtility::FindFields(&object, &SortingLayerAttribute::Kind)),
            (std::vector<std::string>{"order"}));
  // A kind made on the spot matches its marker name.
  const tapfit::AttributeKind nonSerialized{engine::attr::NonSerialized.name};
  // Empty although cache bears this very marker, because non-serialized fields are not searched.
  EXPECT_TRUE(SerializeUtility::FindFields(&object, &nonSerialized).empty());
  // A null kind matches nothing; it does not mean every field.
  EXPECT_TRUE(SerializeUtility::FindFields(&object, nullptr).empty());
  EXPECT_TRUE(SerializeUtility::FindFields(nullptr, &PropertyValueAttribute::Kind).empty());
}

class SerializeUtilityLogTest : public testsupport::EngineTest {};

TEST_F(SerializeUtilityLogTest, DiffFieldsListsChangedMarkedFieldsInOrderAndLogsThem) {
  Slider reference;
  Slider instance;
  instance.order = 4;
  instance.speed = 2.5f;
  instance.steps = {7};
  instance.title = "changed";  // not a property-value field
  LogSink().Clear();

  const std::vector<SerializedField> diff =
      SerializeUtility::DiffFields(&reference, &instance, &PropertyValueAttribute::Kind);
  // Only marked fields whose values differ are listed: secret_ is marked but equal on both sides,
  // and title differs but is unmarked.
  ASSERT_EQ(diff.size(), 3u);
  EXPECT_EQ(diff[0].field, "speed");
  EXPECT_EQ(diff[0].jsonValue, "2.5");
  EXPECT_EQ(diff[1].field, "steps");
  EXPECT_EQ(diff[1].jsonValue, "[7]");
  EXPECT_EQ(diff[2].field, "order");
  EXPECT_EQ(diff[2].jsonValue, "4");

  const std::vector<engine::LogEntry> entries = LogSink().Entries();
  // One Info line per difference, in the same order as the result, made of the field name and its
  // JSON text.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, engine::LogType::Info);
  EXPECT_EQ(entries[0].message, "speed : 2.5");
  EXPECT_EQ(entries[1].message, "steps : [7]");
  EXPECT_EQ(entries[2].message, "order : 4");

  // Replayed onto a third object, the difference makes it match the instance.
  Slider replay;
  // replay starts with the same defaults as reference, so applying the differences is enough to
  // bring the marked fields level with instance. title is not carried over, as it never entered
  // the diff.
  for (const SerializedField& field : diff)
    field.ApplyValue(&replay);
  EXPECT_EQ(replay.speed, 2.5f);
  EXPECT_EQ(replay.steps, std::vector<int>{7});
  EXPECT_EQ(replay.order, 4);
}

TEST_F(SerializeUtilityLogTest, DiffFieldsOfEqualValuesIsEmptyAndSilent) {
  Slider reference;
  Slider instance;
  instance.title = "changed";  // unmarked
  LogSink().Clear();
  EXPECT_TRUE(SerializeUtility::DiffFields(&reference, &instance, &PropertyValueAttribute::Kind).empty());
  // A null reference gives an empty result and, as the count below shows, no log line either.
  EXPECT_TRUE(SerializeUtility::DiffFields(nullptr, &instance, &PropertyValueAttribute::Kind).empty());
  EXPECT_EQ(LogSink().Count(), 0u);
}

TEST_F(SerializeUtilityLogTest, ApplyValueAssignsOnlyWhatReadsAsTheFieldsType) {
  // speed and order are the values expected after the call, so each case also shows that the other
  // field was left alone.
  struct Case {
    const char* field;
    const char* jsonValue;
    float speed;
    int order;
  };
  // Each case starts from speed 1.5 and order 3.
  const Case cases[] = {
      {"speed", "4", 4.0f, 3},         // a number reads as the float
      {"order", "9", 1.5f, 9},         // a base field of the runtime type
      {"order", "2.5", 1.5f, 0},       // an int word that does not parse reads as 0
      {"speed", "\"fast\"", 1.5f, 3},  // a string is not a float
      {"order", "null", 1.5f, 3},      // none never counts
      {"speed", "[1", 1.5f, 3},        // malformed
      {"missing", "1", 1.5f, 3},       // no such field
  };
  for (const Case& c : cases) {
    Slider object;
    // Set away from its default of 0, so that a text read as 0 can be told from a field that was
    // never assigned.
    object.order = 3;
    SerializedField{c.field, c.jsonValue}.ApplyValue(&object);
    EXPECT_EQ(object.speed, c.speed) << c.field << " " << c.jsonValue;
    EXPECT_EQ(object.order, c.order) << c.field << " " << c.jsonValue;
  }
  // A null target is ignored; the test passes if the call simply returns.
  SerializedField{"speed", "1"}.ApplyValue(nullptr);
}

}  // namespace
