/*
 * Puts values of many types into a Variant and checks the kind chosen, the exact type remembered
 * and what comes back out. The reflected types declared first supply an enum, plain, derived and
 * opaque values, and two engine object classes. From wraps a typed value, To copies it out and
 * reports whether that worked, and Get gives access to the held value or throws on a mismatch.
 * Later tests cover sharing, conversion to containers, pointers, numeric ranges and equality. No
 * state passes from one test to the next.
 */
#include "engine/reflect/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace variant_test {

// The values are neither zero-based nor consecutive, so reading 4 for Angry proves that the
// underlying number is kept and not its position, which would be 1.
enum class Mood { Calm = 1, Angry = 4 };
REFLECT_ENUM(Mood, Calm, Angry)

struct Point {
  int x = 0;
  int y = 0;
  // The round-trip helper and the equality checks on boxed values both need this operator.
  bool operator==(const Point&) const = default;
  REFLECT(Point, FIELD(x), FIELD(y))
};

// The virtual destructor lets a pointer to Animal delete a Bird, and makes the dynamic_cast in the
// pointer test possible.
struct Animal {
  virtual ~Animal() = default;
  int legs = 4;
  REFLECT(Animal, FIELD(legs))
};

struct Bird : Animal {
  bool flies = true;
  REFLECT_DERIVED(Bird, Animal, FIELD(flies))
};

// A value without visible structure, as date-times and GUIDs will be.
struct Stamp {
  long ticks = 0;
  bool operator==(const Stamp&) const = default;
};
REFLECT_OPAQUE(Stamp)

class Prop : public engine::Object {
  REFLECT_DERIVED(Prop, engine::Object)
};

class Other : public engine::Object {
  REFLECT_DERIVED(Other, engine::Object)
};

}  // namespace variant_test

namespace variant_test {
namespace {

using engine::EnumValue;
using engine::InvalidOperationError;
using engine::Ref;
using engine::TypeOf;
using engine::Variant;
using engine::VariantDict;
using engine::VariantKind;
using engine::VariantList;

// Sends one value in and out again by two routes. T must be default constructible and comparable,
// because the result is read into an empty T and compared. A failed ASSERT leaves only this
// helper, so the calling test goes on with its next value.
template <class T>
void ExpectRoundTrip(const T& value, VariantKind kind) {
  const Variant held = Variant::From(value);
  EXPECT_EQ(held.Kind(), kind) << held.ToString();
  EXPECT_EQ(held.Type(), &TypeOf<T>());
  T back{};
  ASSERT_TRUE(held.To(back)) << held.ToString();
  EXPECT_EQ(back, value);
  // The route for callers that know the type only at run time: a type descriptor and an untyped
  // address must give the same Variant as the typed call.
  EXPECT_EQ(Variant::FromValue(TypeOf<T>(), &value), held);
}

TEST(VariantTest, ScalarsStringsAndEnumerationsRoundTrip) {
  ExpectRoundTrip(true, VariantKind::Bool);
  ExpectRoundTrip(std::int8_t{-5}, VariantKind::Int8);
  ExpectRoundTrip(std::uint8_t{250}, VariantKind::UInt8);
  ExpectRoundTrip(std::int16_t{-300}, VariantKind::Int16);
  ExpectRoundTrip(std::uint16_t{60000}, VariantKind::UInt16);
  ExpectRoundTrip(-7, VariantKind::Int32);
  ExpectRoundTrip(4000000000u, VariantKind::UInt32);
  // This is -1099511627776, which does not fit in 32 bits, so a narrowed copy would show.
  ExpectRoundTrip(std::int64_t{-1} << 40, VariantKind::Int64);
  // The largest unsigned value lies outside the signed range, so it comes back intact only if it
  // is kept as unsigned.
  ExpectRoundTrip(std::numeric_limits<std::uint64_t>::max(), VariantKind::UInt64);
  ExpectRoundTrip(0.25f, VariantKind::Float);
  ExpectRoundTrip(1e300, VariantKind::Double);
  ExpectRoundTrip(u'\u00e9', VariantKind::Char);
  ExpectRoundTrip(std::string("text"), VariantKind::String);
  ExpectRoundTrip(Mood::Angry, VariantKind::Enum);
  // An enumeration can be read without naming its type: EnumValue exposes the underlying number,
  // here 4.
  EXPECT_EQ(Variant::From(Mood::Angry).Get<EnumValue>().value, 4);
  // A string literal is held as a std::string, not as a pointer to its characters.
  EXPECT_EQ(Variant::From("literal").Get<std::string>(), "literal");
}

TEST(VariantTest, OtherValuesAreBoxedWithTheirExactType) {
  ExpectRoundTrip(Point{1, 2}, VariantKind::Boxed);
  ExpectRoundTrip(std::vector<int>{1, 2}, VariantKind::Boxed);
  ExpectRoundTrip(std::map<std::string, int>{{"a", 1}}, VariantKind::Boxed);
  ExpectRoundTrip(Stamp{42}, VariantKind::Boxed);
  EXPECT_EQ(Variant::From(Stamp{}).Type()->kind, engine::TypeKind::Opaque);

  const Variant point = Variant::From(Point{3, 4});
  EXPECT_TRUE(point.Is<Point>());
  EXPECT_EQ(point.Get<Point>().y, 4);
  // Data and Get lead to the same object inside the box, so Get on a boxed value returns a
  // reference and not a copy.
  EXPECT_EQ(point.Data(), &point.Get<Point>());
}

TEST(VariantTest, WrongTypesAreRefusedWithoutTouchingTheTarget) {
  const Variant number = 5;
  EXPECT_THROW(number.Get<std::string>(), InvalidOperationError);
  EXPECT_THROW(number.Get<EnumValue>(), InvalidOperationError);
  EXPECT_THROW(number.To<float>(), InvalidOperationError);
  // TryGet answers a mismatch with null where Get throws. Even a wider integer type counts as a
  // mismatch, since an int is held as Int32.
  EXPECT_EQ(number.TryGet<std::int64_t>(), nullptr);

  // The targets start with recognisable values, so that a refused conversion which still wrote to
  // them would be noticed.
  float target = 9;
  EXPECT_FALSE(number.To(target));  // an Int32 is not a float
  EXPECT_EQ(target, 9);
  Mood mood = Mood::Calm;
  EXPECT_FALSE(number.To(mood));
  EXPECT_FALSE(Variant::From(Point{}).To(mood));
  Point point{7, 7};
  EXPECT_FALSE(Variant::From(std::vector<int>{}).To(point));
  EXPECT_EQ(point.x, 7);
}

TEST(VariantTest, BoxedValuesAreSharedByCopiesAndSeparatedByClone) {
  Variant first = Variant::From(Point{1, 1});
  Variant copy = first;
  Variant clone = first.Clone();
  // Get on a Variant that is not const allows writing into the box. Copying a Variant shares that
  // box, so copy also reads 50, while the clone has its own Point and stays at 1.
  first.Get<Point>().x = 50;
  EXPECT_EQ(copy.Get<Point>().x, 50);
  EXPECT_EQ(clone.Get<Point>().x, 1);
  EXPECT_NE(first, clone);
  clone.Get<Point>().x = 50;
  EXPECT_EQ(first, clone);  // equal by the type's own equality
}

TEST(VariantTest, ListsAndDictionariesAreValues) {
  VariantList list{1, "two", 3.0};
  Variant held(list);
  Variant copy = held;
  // Unlike a boxed Point, a list is not shared by copies: the fourth element reaches only copy,
  // and held keeps its three.
  copy.Get<VariantList>().push_back(true);
  EXPECT_EQ(held.Get<VariantList>().size(), 3u);
  EXPECT_EQ(held.Kind(), VariantKind::List);
  EXPECT_EQ(held.ToString(), "[1, two, 3]");

  VariantDict dict;
  // The keys go in as b, then a, and the text below shows them in that order, so a dictionary
  // keeps insertion order and does not sort.
  dict["b"] = 1;
  dict["a"] = VariantList{Variant()};
  const Variant dictionary(dict);
  EXPECT_EQ(dictionary.Kind(), VariantKind::Dictionary);
  EXPECT_EQ(dictionary.ToString(), "{b: 1, a: [null]}");
  EXPECT_EQ(Variant::From(dict), dictionary);  // a VariantDict is held as a dictionary, not boxed
}

// A value can take one held inside it: the new value is set aside before the old one is destroyed.
TEST(VariantTest, AssigningAValueHeldInsideItself) {
  // One element of each sort of storage: a plain number, a string too long for the usual in-place
  // buffer, and a nested list. The last two own heap memory, which would already be gone if the
  // outer list were destroyed too early.
  const VariantList elements{7, std::string(40, 'x'), VariantList{1, 2}};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Variant copied(elements);
    // The right side refers to an element inside the very list that this assignment replaces.
    copied = copied.Get<VariantList>()[i];
    EXPECT_EQ(copied, elements[i]) << i;

    Variant moved(elements);
    moved = std::move(moved.Get<VariantList>()[i]);
    EXPECT_EQ(moved, elements[i]) << i;
  }
  Variant text(elements);
  // Emplace has the same hazard, since its argument is a string living in the list it is about to
  // destroy.
  text.Emplace<std::string>(text.Get<VariantList>()[1].Get<std::string>());
  EXPECT_EQ(text.Get<std::string>(), std::string(40, 'x'));
}

TEST(VariantTest, ListsAndDictionariesConvertToTypedContainers) {
  const Variant numbers(VariantList{1, 2, 3});
  std::vector<int> typed;
  ASSERT_TRUE(numbers.To(typed));
  EXPECT_EQ(typed, (std::vector<int>{1, 2, 3}));
  std::array<int, 3> fixed{};
  EXPECT_TRUE(numbers.To(fixed));
  // Three elements do not fit an array of two, and the conversion fails rather than dropping the
  // last one.
  std::array<int, 2> tooShort{};
  EXPECT_FALSE(numbers.To(tooShort));

  // A list that fails half-way leaves the target as it was.
  const Variant mixed(VariantList{1, "x"});
  // The first element of mixed would convert and the second would not, so finding the 9 untouched
  // shows that no partial result is written.
  std::vector<int> kept{9};
  EXPECT_FALSE(mixed.To(kept));
  EXPECT_EQ(kept, std::vector<int>{9});

  VariantDict dict;
  dict["one"] = 1;
  std::map<std::string, int> map;
  ASSERT_TRUE(Variant(dict).To(map));
  EXPECT_EQ(map.at("one"), 1);
}

TEST(VariantTest, OptionalsAndPointersUnwrap) {
  // An optional leaves no trace in the Variant: an empty one becomes none, and a filled one is
  // held as its content, hence Int32 below.
  EXPECT_TRUE(Variant::From(std::optional<int>()).IsNone());
  const Variant some = Variant::From(std::optional<int>(3));
  EXPECT_EQ(some.Kind(), VariantKind::Int32);
  std::optional<int> back;
  ASSERT_TRUE(some.To(back));
  EXPECT_EQ(back, 3);
  // None converts to an optional successfully and clears the 3 it held.
  ASSERT_TRUE(Variant().To(back));
  EXPECT_FALSE(back.has_value());

  // A pointer to a base holding a derived object keeps the derived type, as a copy.
  std::unique_ptr<Animal> bird = std::make_unique<Bird>();
  // Differs from the default of 4, so the later check proves that the field's value was copied and
  // not just a new Bird made.
  bird->legs = 2;
  const Variant held = Variant::From(bird);
  EXPECT_EQ(held.Type(), &TypeOf<Bird>());
  EXPECT_NE(held.Data(), bird.get());
  std::shared_ptr<Animal> shared;
  ASSERT_TRUE(held.To(shared));
  ASSERT_NE(dynamic_cast<Bird*>(shared.get()), nullptr);
  EXPECT_EQ(shared->legs, 2);
  std::unique_ptr<Animal> none = std::make_unique<Animal>();
  // None also converts to an owning pointer, which releases the Animal it had and becomes null.
  ASSERT_TRUE(Variant().To(none));
  EXPECT_EQ(none, nullptr);
}

TEST(VariantTest, EngineObjectsAreHeldByReference) {
  auto prop = std::make_unique<Prop>();
  auto other = std::make_unique<Other>();
  // The unique_ptr stays the owner. The Variant holds only a reference, which does not keep the
  // object alive, as the reset further down shows.
  const Variant held = Variant::From(Ref<Prop>(prop.get()));
  EXPECT_EQ(held.Kind(), VariantKind::Object);
  Ref<Prop> back;
  ASSERT_TRUE(held.To(back));
  EXPECT_EQ(back.Get(), prop.get());
  Ref<Other> wrong(other.get());
  EXPECT_FALSE(held.To(wrong));
  EXPECT_EQ(wrong.Get(), other.get());

  EXPECT_FALSE(held.IsNone());
  prop.reset();
  EXPECT_TRUE(held.IsNone());  // a destroyed object reads as none
  // For an engine object type, FromValue takes the address of the object itself and makes a
  // reference to it. That reference can be read as a Ref to the common base.
  const Variant object = Variant::FromValue(TypeOf<Other>(), other.get());
  EXPECT_EQ(object.Get<Ref<engine::Object>>().Get(), other.get());
}

TEST(VariantTest, NumericConversionsCheckTheirRange) {
  // asInt is meaningful only where toInt is true. For the unsigned conversion, only success or
  // failure is checked.
  struct Row {
    Variant value;
    bool toInt;
    std::int64_t asInt;
    bool toUInt;
  };
  // 1e19 lies above the signed 64-bit maximum of about 9.22e18 but below the unsigned one of about
  // 1.84e19, so only the unsigned conversion accepts it. -0.6 rounds to -1 and is therefore
  // refused as unsigned. Characters and enumerations count as numbers; booleans and strings do
  // not, not even "7".
  const Row rows[] = {
      {std::int8_t{-3}, true, -3, false},
      {std::numeric_limits<std::uint64_t>::max(), false, 0, true},
      {2.5, true, 2, true},  // halves go to even
      {3.5f, true, 4, true},
      {-0.6, true, -1, false},
      {1e19, false, 0, true},
      {std::nan(""), false, 0, false},
      {u'A', true, 65, true},
      {Variant::From(Mood::Angry), true, 4, true},
      {true, false, 0, false},
      {"7", false, 0, false},
  };
  for (const Row& row : rows) {
    std::int64_t asInt = 0;
    std::uint64_t asUInt = 0;
    EXPECT_EQ(row.value.TryToInt64(asInt), row.toInt) << row.value.ToString();
    if (row.toInt) {
      EXPECT_EQ(asInt, row.asInt) << row.value.ToString();
    }
    EXPECT_EQ(row.value.TryToUInt64(asUInt), row.toUInt) << row.value.ToString();
  }
  // The two failures are told apart: a number outside the range throws out_of_range, while a value
  // that is no number throws InvalidOperationError.
  EXPECT_THROW(Variant(1e30).ToInt64(), std::out_of_range);
  EXPECT_THROW(Variant("x").ToInt64(), InvalidOperationError);
  EXPECT_EQ(Variant(std::uint16_t{7}).ToDouble(), 7.0);
}

TEST(VariantTest, EqualityNeedsTheSameKind) {
  EXPECT_EQ(Variant(1), Variant(1));
  // Equality does not convert: the same number held as Int32 and as Int64 is unequal. The enum
  // below differs from 1 in the same way, although Calm has that value.
  EXPECT_NE(Variant(1), Variant(std::int64_t{1}));
  EXPECT_NE(Variant(1), Variant());
  // A null pointer literal makes the same none as the default constructor.
  EXPECT_EQ(Variant(), Variant(nullptr));
  EXPECT_NE(Variant::From(Mood::Calm), Variant(1));
  EXPECT_EQ(Variant(VariantList{1, "a"}), Variant(VariantList{1, "a"}));
}

}  // namespace
}  // namespace variant_test
