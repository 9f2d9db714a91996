// Constants, properties and method results: what tools read from a class by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"

namespace reflect_members_test {

using engine::Box;
using engine::TypeOf;

// Where returns this by value, so it has to be reflected for the registry to have a result type
// for that method.
struct Point {
  int x = 0;
  REFLECT(Point, FIELD(x))
};

class Service {
 public:
  virtual ~Service() = default;
  static int Count() { return 7; }
  const std::string& Label() const { return label; }
  std::vector<std::string> Lines() const { return {label, label}; }
  Point Where(int x) const { return {x}; }
  int* Raw() { return nullptr; }  // a result the registry cannot hold: dropped

  std::string label = "service";

 private:
  // Private, yet readable through the registry because REFLECT is expanded inside the class.
  // Derived declares its own LINES as well, which gives lookup by name two candidates.
  static inline const std::string LINES = "base";
  static inline const std::string SHARED = "shared";

  // PROPERTY takes the static Count and the const member Label alike; the difference shows only in
  // whether Read needs an instance.
  REFLECT(Service, CONSTANT(LINES), CONSTANT(SHARED), PROPERTY(Count), PROPERTY(Label), METHOD(Lines),
          METHOD(Where), METHOD(Raw))
};

class Derived final : public Service {
  static inline const std::string LINES = "derived";
  static inline const std::int32_t LIMIT = 3;

  REFLECT_DERIVED(Derived, Service, CONSTANT(LINES), CONSTANT(LIMIT))
};

TEST(ReflectMembersTest, ConstantsAreFoundOnTheTypeAndItsBasesNearestFirst) {
  const auto& derived = TypeOf<Derived>();
  // The four are LINES and SHARED from Service, then LINES and LIMIT from Derived. The hidden
  // LINES stays in the list; only FindConstant picks between the two.
  ASSERT_EQ(derived.constants.size(), 4u);  // base first, then own, as methods

  const struct {
    const char* name;
    const engine::TypeInfo* declaringType;
  } cases[] = {
      {"LINES", &TypeOf<Derived>()},   // the derived constant hides the base's
      {"SHARED", &TypeOf<Service>()},  // inherited
      {"LIMIT", &TypeOf<Derived>()},
  };
  for (const auto& c : cases) {
    const engine::ConstantInfo* constant = derived.FindConstant(c.name);
    ASSERT_NE(constant, nullptr) << c.name;
    EXPECT_EQ(constant->declaringType, c.declaringType) << c.name;
  }
  // The value is an untyped pointer, so the cast has to name the constant's declared type.
  EXPECT_EQ(*static_cast<const std::string*>(derived.FindConstant("LINES")->value), "derived");
  EXPECT_EQ(*static_cast<const std::string*>(TypeOf<Service>().FindConstant("LINES")->value), "base");
  EXPECT_EQ(derived.FindConstant("LIMIT")->type, &TypeOf<std::int32_t>());
  EXPECT_EQ(derived.FindConstant("Missing"), nullptr);
  EXPECT_EQ(TypeOf<Service>().FindConstant("LIMIT"), nullptr);  // a base does not see a derived constant
}

TEST(ReflectMembersTest, PropertiesReadMemberAndStaticGettersFromDerivedTypes) {
  Derived derived;
  derived.label = "changed";
  const auto& type = TypeOf<Derived>();

  const engine::PropertyInfo* label = type.FindProperty("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->type, &TypeOf<std::string>());
  // The box is built from the property's own type, and Read writes the getter's result into that
  // storage. A box of another type would not match what Read writes.
  Box text(*label->type);
  label->Read(&derived, text.Get());
  EXPECT_EQ(*text.As<std::string>(), "changed");

  const engine::PropertyInfo* count = type.FindProperty("Count");
  ASSERT_NE(count, nullptr);
  Box number(*count->type);
  // Count is static, so no instance is used and the owner may be null.
  count->Read(nullptr, number.Get());
  EXPECT_EQ(*number.As<int>(), 7);
  EXPECT_EQ(type.FindProperty("label"), nullptr);  // a field is not a property
}

TEST(ReflectMembersTest, MethodResultsAreKeptWhenTheRegistryCanHoldThem) {
  Derived derived;
  const auto& type = TypeOf<Derived>();

  const engine::MethodInfo* lines = type.FindMethod("Lines");
  ASSERT_EQ(lines->resultType, &TypeOf<std::vector<std::string>>());
  Box list(*lines->resultType);
  // The null stands for the absent argument, since Lines takes no parameter. The result goes to
  // the box: label twice, hence two equal strings.
  lines->InvokeForResult(&derived, nullptr, list.Get());
  EXPECT_EQ(*list.As<std::vector<std::string>>(), (std::vector<std::string>{"service", "service"}));

  const engine::MethodInfo* where = type.FindMethod("Where");
  ASSERT_EQ(where->resultType, &TypeOf<Point>());
  // Arguments are passed by address. Where puts this 4 into Point::x, which is read back from the
  // box.
  const int x = 4;
  Box point(*where->resultType);
  where->InvokeForResult(&derived, &x, point.Get());
  EXPECT_EQ(point.As<Point>()->x, 4);

  const engine::MethodInfo* raw = type.FindMethod("Raw");
  // An unsupported result leaves both the type and InvokeForResult null while Invoke still works,
  // so callers have to test InvokeForResult before using it.
  EXPECT_EQ(raw->resultType, nullptr);
  EXPECT_EQ(raw->InvokeForResult, nullptr);
  EXPECT_NE(raw->Invoke, nullptr);
}

}  // namespace reflect_members_test
