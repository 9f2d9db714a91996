/*
 * Checks how a SerializedValue picks one of its typed fields for a value and gives that value back
 * through Value() as a Variant. The type dictionary comes first, because the kinds seen in the
 * later tests agree with it and a type it lacks ends in std::out_of_range. The rest follows a
 * value through construction, a change of kind and SetValue, where a value of the wrong type is
 * logged and dropped. That last test needs the EngineTest fixture for its log sink; the others run
 * without one.
 */
#include "util/serialization/SerializedValue.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "SerializationTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "support/EngineTest.h"

namespace {

using engine::TypeInfo;
using engine::TypeOf;
using engine::Variant;
using serialization_test::Mode;
using tapfit::SerializedType;
using tapfit::SerializedValue;

TEST(SerializedValueTest, TypeDictKnowsExactTypesAndEveryEnumeration) {
  struct Case {
    const TypeInfo& type;
    SerializedType kind;
  };
  const Case cases[] = {
      {TypeOf<bool>(), SerializedType::Boolean},
      {TypeOf<int>(), SerializedType::Integer},
      {TypeOf<float>(), SerializedType::Float},
      {TypeOf<std::string>(), SerializedType::String},
      {TypeOf<engine::Object>(), SerializedType::ObjectReference},
      {TypeOf<engine::Ref<engine::Object>>(), SerializedType::ObjectReference},
      {TypeOf<engine::Vector2>(), SerializedType::Vector2},
      {TypeOf<engine::Vector3>(), SerializedType::Vector3},
      {TypeOf<Mode>(), SerializedType::Integer},
      {TypeOf<SerializedType>(), SerializedType::Integer},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SerializedValue::typeDict().at(c.type), c.kind) << c.type.fullName;

  // Exact types only: no widening, no derived object types, no other math types.
  const TypeInfo* missing[] = {&TypeOf<double>(),
                               &TypeOf<std::int64_t>(),
                               &TypeOf<serialization_test::Panel>(),
                               &TypeOf<engine::Ref<serialization_test::Panel>>(),
                               &TypeOf<engine::Vector4>(),
                               &TypeOf<engine::Quaternion>()};
  // A type without an entry shows up in two ways: TryGetValue returns false, while at() throws.
  for (const TypeInfo* type : missing) {
    SerializedType kind{};
    EXPECT_FALSE(SerializedValue::typeDict().TryGetValue(*type, kind)) << type->fullName;
    EXPECT_THROW(SerializedValue::typeDict().at(*type), std::out_of_range) << type->fullName;
  }
}

TEST(SerializedValueTest, ValueGoesToTheFieldOfItsKindAndReadsBack) {
  const SerializedValue flag(true, "flag");
  EXPECT_EQ(flag.parameterType, SerializedType::Boolean);
  EXPECT_EQ(flag.parameterName, "flag");
  EXPECT_TRUE(flag.boolValue);
  EXPECT_EQ(flag.Value(), Variant(true));

  const SerializedValue count(7, "count");
  EXPECT_EQ(count.intValue, 7);
  EXPECT_EQ(count.Value(), Variant(7));

  // An enumeration is kept as its underlying number, so it reads back as the plain integer 5 and
  // not as a Mode.
  const SerializedValue mode(Mode::Auto, "mode");
  EXPECT_EQ(mode.parameterType, SerializedType::Integer);
  EXPECT_EQ(mode.Value(), Variant(5));

  const SerializedValue speed(2.5f, "speed");
  EXPECT_EQ(speed.floatValue, 2.5f);

  const SerializedValue label("hello", "label");
  EXPECT_EQ(label.Value(), Variant("hello"));

  const SerializedValue at(engine::Vector3(1, 2, 3), "at");
  EXPECT_EQ(at.vector3Value, engine::Vector3(1, 2, 3));
  EXPECT_EQ(at.Value().Get<engine::Vector3>(), engine::Vector3(1, 2, 3));

  engine::Object target("target");
  const SerializedValue link(engine::Ref<engine::Object>(&target), "link");
  EXPECT_EQ(link.parameterType, SerializedType::ObjectReference);
  // Comparing addresses shows that the link refers to the same object and not to a copy of it.
  EXPECT_EQ(link.objectValue.Get(), &target);

  // double has no entry in the dictionary, so the constructor throws instead of narrowing 2.0 to a
  // float.
  EXPECT_THROW(SerializedValue(2.0, "double"), std::out_of_range);
}

TEST(SerializedValueTest, KindByTypeHoldsNoValueUntilSet) {
  SerializedValue value(TypeOf<engine::Vector2>(), "size");
  EXPECT_EQ(value.parameterType, SerializedType::Vector2);
  // With a kind but no value yet, the read gives the default of that kind rather than an empty
  // Variant.
  EXPECT_EQ(value.Value().Get<engine::Vector2>(), engine::Vector2());
  value.SetValue(Variant::From(engine::Vector2(4, 5)));
  EXPECT_EQ(value.vector2Value, engine::Vector2(4, 5));

  value.SetParameterType(TypeOf<std::string>());
  // The new kind reads the string field, which nothing has filled; the Vector2 (4, 5) is not
  // converted to text.
  EXPECT_EQ(value.Value(), Variant(""));
  EXPECT_THROW(value.SetParameterType(TypeOf<double>()), std::out_of_range);
  // The failed change leaves the kind at String, so the type lookup has to throw before
  // parameterType is assigned.
  EXPECT_EQ(value.parameterType, SerializedType::String);
}

TEST(SerializedValueTest, QuaternionKindStoresNothingAndReadsNone) {
  SerializedValue value;
  // The dictionary has no entry for Quaternion, so the kind is set by writing the field directly.
  value.parameterType = SerializedType::Quaternion;
  value.SetValue(Variant::From(engine::Quaternion(1, 2, 3, 4)));
  value.SetValue(Variant(9));
  EXPECT_TRUE(value.Value().IsNone());
  // Neither value may spill into another field: the 9 does not reach intValue although its type
  // would fit there.
  EXPECT_EQ(value.intValue, 0);
  EXPECT_EQ(value.vector3Value, engine::Vector3());
}

class SerializedValueLogTest : public testsupport::EngineTest {};

TEST_F(SerializedValueLogTest, ValueOfAnotherTypeIsLoggedAndNotStored) {
  SerializedValue speed(1.5f, "speed");
  // An int is not widened to float, so 1.5 stays and the message names the refused value and the
  // wanted kind.
  speed.SetValue(Variant(3));
  EXPECT_EQ(speed.floatValue, 1.5f);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "SerializedValue can't keep 3 as Float"));
}

}  // namespace
