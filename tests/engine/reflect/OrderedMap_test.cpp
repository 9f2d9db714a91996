#include "engine/reflect/OrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::OrderedMap;

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map)
    keys.push_back(key);
  return keys;
}

// Small maps scan; larger ones use the index. Both must keep order and find every key after erasures.
class OrderedMapTest : public testing::TestWithParam<int> {};

TEST_P(OrderedMapTest, KeepsInsertionOrderThroughErasure) {
  const int count = GetParam();
  OrderedMap<std::string, int> map;
  std::vector<std::string> expected;
  for (int i = count - 1; i >= 0; --i) {
    map["k" + std::to_string(i)] = i;
    expected.push_back("k" + std::to_string(i));
  }
  EXPECT_FALSE(map.try_emplace("k0", 99).second);  // present: not replaced, not moved
  EXPECT_EQ(map.at("k0"), 0);

  for (int i = 0; i < count; i += 2) {
    EXPECT_EQ(map.erase("k" + std::to_string(i)), 1u);
    std::erase(expected, "k" + std::to_string(i));
  }
  EXPECT_EQ(map.erase("absent"), 0u);
  map["new"] = -1;
  expected.push_back("new");

  EXPECT_EQ(Keys(map), expected);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(map.contains("k" + std::to_string(i)), i % 2 == 1) << i;
  }
  EXPECT_EQ(map.find(std::string_view("new"))->second, -1);
}

// A batch that repeats keys, its own and the map's: a repeat keeps the first place and takes the later
// value; a copy finds every key on its own.
TEST_P(OrderedMapTest, AppendMergingAndCopies) {
  const int count = GetParam();
  OrderedMap<std::string, int> map{{"k1", -1}};
  std::vector<std::pair<std::string, int>> batch;
  std::vector<std::string> expected{"k1"};
  for (int i = 0; i < count; ++i) {
    batch.emplace_back("k" + std::to_string(i), i);
    if (i != 1) expected.push_back("k" + std::to_string(i));
  }
  batch.emplace_back("k0", 100);
  map.append_merging(batch);
  EXPECT_EQ(Keys(map), expected);
  EXPECT_EQ(map.at("k0"), 100);
  EXPECT_EQ(map.at("k1"), 1);

  OrderedMap<std::string, int> copy = map;
  map.clear();
  for (int i = 0; i < count; ++i)
    EXPECT_TRUE(copy.contains("k" + std::to_string(i))) << i;
  copy["late"] = 7;
  map = copy;
  EXPECT_EQ(map.at("late"), 7);
  EXPECT_EQ(map.size(), copy.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedMapTest, testing::Values(3, 16, 17, 40));

TEST(OrderedMapBasics, LookupInsertAndEquality) {
  OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_THROW(map.at("z"), std::out_of_range);
  EXPECT_EQ(map.find("z"), map.end());
  map.insert_or_assign("a", 10);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(map.insert({"b", 5}).second);
  EXPECT_EQ(map.at("b"), 2);

  OrderedMap<std::string, int> reversed{{"b", 2}, {"a", 10}};
  EXPECT_EQ(map, reversed);  // same entries in another order
  reversed["c"] = 0;
  EXPECT_FALSE(map == reversed);
  map.clear();
  EXPECT_TRUE(map.empty());
}

}  // namespace
