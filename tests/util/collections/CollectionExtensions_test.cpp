/*
 * Checks the helpers that let plain standard containers act as queues, indexed sets and appendable
 * lists. The tests pin down how each helper treats empty, null and out-of-range input: the queue
 * calls throw, while the lookups fall back to a default element. Where a helper accepts a pointer,
 * null is treated like an empty container.
 */
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "util/collections/HashSetExtensions.h"
#include "util/collections/LinkedListExtensions.h"
#include "util/collections/ListExtensions.h"

namespace {

using tapfit::HashSetExtensions;
using tapfit::LinkedListExtensions;
using tapfit::ListExtensions;

TEST(ListExtensionsTest, QueueOperationsTakeFromTheFrontAndFailWhenEmpty) {
  std::vector<std::string> queue;
  ListExtensions::Enqueue(queue, "a");
  ListExtensions::Enqueue(queue, "b");
  EXPECT_EQ(ListExtensions::Peek(queue), "a");
  EXPECT_EQ(ListExtensions::Dequeue(queue), "a");
  EXPECT_EQ(ListExtensions::Dequeue(queue), "b");
  // Two elements went in and two came out, so the queue is empty here. Dequeue and Peek throw,
  // unlike First and Last, which give a default.
  EXPECT_THROW(ListExtensions::Dequeue(queue), std::out_of_range);
  EXPECT_THROW(ListExtensions::Peek(queue), std::out_of_range);
}

TEST(ListExtensionsTest, FirstAndLastGiveTheDefaultForAnAbsentOrEmptyList) {
  const std::vector<int> list = {4, 5, 6};
  const std::vector<int> empty;
  EXPECT_EQ(ListExtensions::First(list), 4);
  EXPECT_EQ(ListExtensions::Last(list), 6);
  EXPECT_EQ(ListExtensions::First(empty), 0);
  EXPECT_EQ(ListExtensions::Last(empty), 0);
  // A bare nullptr carries no element type to deduce, so the template argument is spelled out.
  EXPECT_EQ(ListExtensions::Last<int>(nullptr), 0);
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(empty));
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));
}

TEST(HashSetExtensionsTest, ItemAtIndexLinearWalksTheEnumerationOrder) {
  // std::set keeps its elements sorted, so the walk visits a, b, c whatever the insertion order,
  // and index 2 is "c".
  const std::set<std::string> set = {"b", "a", "c"};
  struct Case {
    int index;
    std::string expected;
  };
  const Case cases[] = {{0, "a"}, {2, "c"}, {3, ""}, {-1, ""}};
  for (const auto& [index, expected] : cases)
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, index), expected) << index;
  EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set<int>{}, 0), 0);
  EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear<std::set<int>>(nullptr, 0), 0);
}

TEST(HashSetExtensionsTest, AddsReportWhetherTheyAdded) {
  std::unordered_set<int> set;
  EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty(set));
  EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty<std::unordered_set<int>>(nullptr));
  EXPECT_TRUE(HashSetExtensions::AddIfNotContains(set, 1));
  EXPECT_FALSE(HashSetExtensions::AddIfNotContains(set, 1));
  HashSetExtensions::AddRange(set, std::vector<int>{1, 2});
  // The set already holds 1 and 2, so only the first 3 is new; the second 3 is skipped as a
  // duplicate.
  HashSetExtensions::AddRangeIfNotContains(set, std::vector<int>{2, 3, 3});
  EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3}));
}

TEST(LinkedListExtensionsTest, AddRangeAsLastAppendsInOrder) {
  std::list<int> list = {1};
  LinkedListExtensions::AddRangeAsLast(list, std::vector<int>{2, 3});
  EXPECT_EQ(list, (std::list<int>{1, 2, 3}));
  EXPECT_FALSE(LinkedListExtensions::IsNullOrEmpty(list));
  EXPECT_TRUE(LinkedListExtensions::IsNullOrEmpty<int>(nullptr));
}

}  // namespace
