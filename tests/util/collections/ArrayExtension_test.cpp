/*
 * Covers the list helpers: random picks, removal, differences, resizing, filling, shuffling,
 * exclusive inserts and comparison. Tests that involve chance seed engine::Random just before
 * drawing, because the generator is shared state and only a fresh seed makes a sequence repeat.
 * The last tests need live engine objects, since a destroyed object has to count as absent even
 * while a Ref to it is still in the list.
 */
#include "util/collections/ArrayExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using tapfit::ArrayExtension;
using Strings = std::vector<std::string>;

// Takes its argument by value, so the caller's list keeps its order.
std::vector<int> Sorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

TEST(ArrayExtensionTest, RandomObjectStaysInTheListAndRepeatsPerSeed) {
  const std::vector<int> list = {10, 20, 30};
  // Seeding on each call puts the generator back at the same point, so two calls with 7 must
  // agree.
  auto draw = [&](int seed) {
    engine::Random::InitState(seed);
    std::vector<int> picks;
    // With three values, the chance that 60 even draws miss a given one is (2/3)^60, about 3 in
    // 100 billion, so a missing value points to a range error.
    for (int i = 0; i < 60; ++i)
      picks.push_back(ArrayExtension::RandomObject(list));
    return picks;
  };
  const std::vector<int> picks = draw(7);
  EXPECT_EQ(picks, draw(7));
  for (int value : {10, 20, 30})
    EXPECT_NE(std::find(picks.begin(), picks.end(), value), picks.end()) << value << " never picked";
  for (int value : picks)
    EXPECT_TRUE(value == 10 || value == 20 || value == 30) << value;
  // An empty list gives a default-made element, here the empty string.
  EXPECT_EQ(ArrayExtension::RandomObject(std::vector<std::string>{}), "");
}

TEST(ArrayExtensionTest, RandomObjectsClampsTheCountAndNeverRepeatsAnElement) {
  const std::vector<int> list = {1, 2, 3};
  struct Case {
    int asked;
    std::size_t expected;
  };
  // The count is held between 1 and the list size: 0 and -4 give one element, 10 gives three. The
  // empty list further down is the exception to the lower bound and gives none.
  const Case cases[] = {{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {3, 3}, {10, 3}};
  engine::Random::InitState(3);
  for (const auto& [asked, expected] : cases) {
    const std::vector<int> picked = ArrayExtension::RandomObjects(list, asked);
    ASSERT_EQ(picked.size(), expected) << asked;
    // std::unique finds only neighbouring repeats, so the picks are sorted first; getting the end
    // back means there were none.
    std::vector<int> unique = Sorted(picked);
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << asked;
    for (int value : picked)
      EXPECT_TRUE(value >= 1 && value <= 3) << value;
  }
  EXPECT_EQ(Sorted(ArrayExtension::RandomObjects(list, 10)), list);
  EXPECT_TRUE(ArrayExtension::RandomObjects(std::vector<int>{}, 2).empty());

  engine::Random::InitState(11);
  const std::vector<int> first = ArrayExtension::RandomObjects(std::vector<int>{1, 2, 3, 4, 5, 6}, 4);
  engine::Random::InitState(11);
  EXPECT_EQ(ArrayExtension::RandomObjects(std::vector<int>{1, 2, 3, 4, 5, 6}, 4), first);
}

TEST(ArrayExtensionTest, FirstAndLastObjectGiveTheDefaultWhenEmpty) {
  EXPECT_EQ(ArrayExtension::FirstObject(Strings{"a", "b"}), "a");
  EXPECT_EQ(ArrayExtension::LastObject(Strings{"a", "b"}), "b");
  EXPECT_EQ(ArrayExtension::FirstObject(std::vector<int>{}), 0);
  EXPECT_EQ(ArrayExtension::LastObject(std::vector<int>{}), 0);
}

// The result is a new list. Index 3 equals the size, so it is already outside and gives back all
// three elements, as -1 does.
TEST(ArrayExtensionTest, RemoveAtLeavesTheSourceWhenTheIndexIsOutside) {
  const Strings source = {"a", "b", "c"};
  struct Case {
    int index;
    Strings expected;
  };
  const Case cases[] = {
      {0, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b"}}, {3, source}, {-1, source},
  };
  for (const auto& [index, expected] : cases)
    EXPECT_EQ(ArrayExtension::RemoveAt(source, index), expected) << index;
  EXPECT_EQ(source.size(), 3u);
}

// From the first list 1 and 3 remain, then 4 and 5 from the second; both copies of 2 drop out
// because the other side has it. Order does not matter, so 1, 2 against 2, 1 leaves nothing.
TEST(ArrayExtensionTest, DiffListsWhatEachSideLacksFirstSideFirst) {
  EXPECT_EQ(ArrayExtension::Diff(std::vector<int>{1, 2, 3, 2}, std::vector<int>{2, 4, 5}),
            (std::vector<int>{1, 3, 4, 5}));
  EXPECT_TRUE(ArrayExtension::Diff(std::vector<int>{1, 2}, std::vector<int>{2, 1}).empty());
  EXPECT_EQ(ArrayExtension::Diff(std::vector<int>{}, std::vector<int>{7}), (std::vector<int>{7}));
}

TEST(ArrayExtensionTest, EnsureLengthKeepsAFittingArrayAndReplacesOthersWithDefaults) {
  const std::vector<int> three = {1, 2, 3};
  struct Case {
    int desired;
    bool atLeast;
    std::vector<int> expected;
  };
  // With atLeast a longer array is good enough, so asking for 2 keeps all three values; without it
  // the length must match exactly. A replacement carries nothing over: asking for 4 gives four
  // zeros, not 1, 2, 3, 0.
  const Case cases[] = {
      {2, true, three}, {3, true, three}, {4, true, {0, 0, 0, 0}}, {3, false, three}, {2, false, {0, 0}},
  };
  for (const auto& [desired, atLeast, expected] : cases)
    EXPECT_EQ(ArrayExtension::EnsureLength(three, desired, atLeast), expected) << desired << " " << atLeast;
  // An absent array is replaced like one of the wrong length, and a negative length counts as
  // zero.
  EXPECT_EQ(ArrayExtension::EnsureLength<int>(nullptr, 2), (std::vector<int>{0, 0}));
  EXPECT_TRUE(ArrayExtension::EnsureLength(three, -1, false).empty());
}

TEST(ArrayExtensionTest, InitWithAndFillWithTakeAValueAMakerOrAnIndexedMaker) {
  std::vector<int> list = {9, 9, 9, 9, 9};
  // The last argument sets the length of the result, so five nines become three sevens.
  EXPECT_EQ(ArrayExtension::InitWith(list, 7, 3), (std::vector<int>{7, 7, 7}));
  // The counter shows that a maker without arguments runs once per element, in order, and is not
  // called once and copied.
  int made = 0;
  EXPECT_EQ(ArrayExtension::InitWith(
                list, [&] { return ++made; }, 3),
            (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ArrayExtension::InitWith(
                list, [](int i) { return i * 10; }, 4),
            (std::vector<int>{0, 10, 20, 30}));
  EXPECT_TRUE(ArrayExtension::InitWith(list, 1, 0).empty());

  // A lambda without captures converts to a function pointer and from there to true, so taking it
  // as a value would set all three flags.
  std::vector<bool> flags(3);
  // A maker whose result is an element is called, even where the maker itself would convert to one.
  EXPECT_EQ(ArrayExtension::FillWith(flags, [](int i) { return i == 1; }),
            (std::vector<bool>{false, true, false}));

  std::vector<std::vector<int>> grid(2, std::vector<int>(3));
  // The first index is the outer list and the second the inner one, so the last cell is 1 * 10 + 2
  // = 12.
  ArrayExtension::FillWith(grid, [](int i, int j) { return i * 10 + j; });
  EXPECT_EQ(grid, (std::vector<std::vector<int>>{{0, 1, 2}, {10, 11, 12}}));
  ArrayExtension::FillWith(grid, 5);
  EXPECT_EQ(grid, (std::vector<std::vector<int>>{{5, 5, 5}, {5, 5, 5}}));
}

TEST(ArrayExtensionTest, ShuffleIsAPermutationThatRepeatsPerSeed) {
  std::vector<int> original(20);
  for (int i = 0; i < 20; ++i)
    original[static_cast<std::size_t>(i)] = i;
  auto shuffled = [&](int seed) {
    engine::Random::InitState(seed);
    std::vector<int> list = original;
    ArrayExtension::Shuffle(list);
    return list;
  };
  const std::vector<int> once = shuffled(5);
  // Equal after sorting means that no element was lost or doubled; the next check makes sure that
  // the order did change.
  EXPECT_EQ(Sorted(once), original);
  EXPECT_NE(once, original);
  EXPECT_EQ(shuffled(5), once);
  EXPECT_NE(shuffled(6), once);

  // Lists with nothing to swap must pass through without an index going out of range.
  std::vector<int> empty;
  std::vector<int> single = {4};
  ArrayExtension::Shuffle(empty);
  ArrayExtension::Shuffle(single);
  EXPECT_EQ(single, (std::vector<int>{4}));
}

TEST(ArrayExtensionTest, ExclusiveAddsAndInsertsSkipContainedElements) {
  Strings list = {"a", "b"};
  EXPECT_FALSE(ArrayExtension::AddExclusive(list, "a"));
  EXPECT_TRUE(ArrayExtension::AddExclusive(list, "c"));
  // The list is checked again as it grows: b is already there, the first d is added and the second
  // d then finds it.
  ArrayExtension::AddRangeExclusive(list, Strings{"b", "d", "d"});
  EXPECT_EQ(list, (Strings{"a", "b", "c", "d"}));

  struct Case {
    int index;
    Strings expected;
  };
  // The index is held between 0 and the size, so -5 inserts at the front and 99 at the end.
  const Case cases[] = {
      {-5, {"x", "a", "b"}}, {0, {"x", "a", "b"}},  {1, {"a", "x", "b"}},
      {2, {"a", "b", "x"}},  {99, {"a", "b", "x"}},
  };
  for (const auto& [index, expected] : cases) {
    Strings target = {"a", "b"};
    EXPECT_TRUE(ArrayExtension::InsertExclusive(target, index, "x")) << index;
    EXPECT_EQ(target, expected) << index;
    // The element is now in the list, so a second insert is refused whatever the index.
    EXPECT_FALSE(ArrayExtension::InsertExclusive(target, index, "x")) << index;
  }
}

// The element that returns true is still visited, so 2 is recorded while 3 and 4 are not.
TEST(ArrayExtensionTest, ForEachStopsAtTheFirstTrue) {
  std::vector<int> seen;
  ArrayExtension::ForEach(std::vector<int>{1, 2, 3, 4}, [&](const int& value) {
    seen.push_back(value);
    return value == 2;
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // A null callback is accepted and does nothing.
  ArrayExtension::ForEach(std::vector<int>{1}, nullptr);
}

// The base class is built before these members and destroyed after them, so the objects are
// created and their Refs released while the EngineTest part exists.
class ArrayExtensionObjectsTest : public testsupport::EngineTest {
 protected:
  Ref<GameObject> a{GameObject::Create("a")};
  Ref<GameObject> b{GameObject::Create("b")};
  Ref<GameObject> c{GameObject::Create("c")};
};

TEST_F(ArrayExtensionObjectsTest, ArrayEqualComparesOnlyTheLiveObjectsOfTheFirstArray) {
  using Objects = std::vector<Ref<GameObject>>;
  const Objects ab = {a, b};
  EXPECT_TRUE(ArrayExtension::ArrayEqual(ab, Objects{a, b}));
  EXPECT_FALSE(ArrayExtension::ArrayEqual(ab, Objects{a, c}));
  EXPECT_FALSE(ArrayExtension::ArrayEqual(ab, Objects{a, b, c}));
  // An empty place in the first array matches whatever stands opposite. The rule is one-sided:
  // with the arrays swapped, the live c meets an empty place and the comparison fails.
  EXPECT_TRUE(ArrayExtension::ArrayEqual(Objects{{}, b}, Objects{c, b}));
  EXPECT_FALSE(ArrayExtension::ArrayEqual(Objects{c, b}, Objects{{}, b}));
  EXPECT_FALSE(ArrayExtension::ArrayEqual<GameObject>(nullptr, &ab));
  EXPECT_FALSE(ArrayExtension::ArrayEqual<GameObject>(&ab, nullptr));

  // The array takes its own Ref to c before the object is destroyed, so the later match of that
  // place with a depends on the object's state, not on a cleared Ref.
  const Objects withC = {c, b};
  engine::DestroyImmediate(c.Get());
  // A destroyed object counts as an empty place.
  EXPECT_TRUE(ArrayExtension::ArrayEqual(withC, Objects{a, b}));
}

TEST_F(ArrayExtensionObjectsTest, ArrayContainsIsFalseForAnAbsentArrayOrValue) {
  const std::vector<Ref<GameObject>> objects = {a, c};
  EXPECT_TRUE(ArrayExtension::ArrayContains(objects, a));
  EXPECT_FALSE(ArrayExtension::ArrayContains(objects, b));
  EXPECT_FALSE(ArrayExtension::ArrayContains(objects, Ref<GameObject>()));
  EXPECT_FALSE(ArrayExtension::ArrayContains<GameObject>(nullptr, a));
  engine::DestroyImmediate(c.Get());
  // The Ref is still in the array and is the very one asked for, yet a destroyed object counts as
  // no value.
  EXPECT_FALSE(ArrayExtension::ArrayContains(objects, c));
}

}  // namespace
