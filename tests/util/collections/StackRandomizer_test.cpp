/*
 * Checks a random picker that remembers its latest picks and does not return them again while they
 * are on its stack. The tests go from the clamping of the stack size, through long runs of picks,
 * to an empty range. Runs are made repeatable by seeding the engine's shared random state before
 * picking.
 */
#include "util/collections/StackRandomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace {

using tapfit::StackRandomizer;

std::vector<int> Picks(StackRandomizer& randomizer, int count) {
  std::vector<int> picks;
  for (int i = 0; i < count; ++i)
    picks.push_back(randomizer.GetRandomIndex());
  return picks;
}

TEST(StackRandomizerTest, StackSizeStaysBelowTheCount) {
  struct Case {
    int count, stackSize, expected;
  };
  // The stack size is clamped to 0..count - 1, so one value is left to pick: 9 of 5 becomes 4, 3
  // of 1 becomes 0, and -2 becomes 0.
  const Case cases[] = {{5, 2, 2}, {5, 5, 4}, {5, 9, 4}, {1, 0, 0}, {1, 3, 0}, {5, -2, 0}};
  for (const auto& [count, stackSize, expected] : cases)
    EXPECT_EQ(StackRandomizer(count, stackSize).StackSize(), expected) << count << " " << stackSize;
  EXPECT_EQ(StackRandomizer(10, 3, 1).Objects(), (std::vector<int>{10, 11, 12}));
}

TEST(StackRandomizerTest, NoValueComesBackWithinStackSizePicks) {
  engine::Random::InitState(1);
  StackRandomizer randomizer(5, 2);
  const std::vector<int> picks = Picks(randomizer, 300);
  for (std::size_t i = 0; i < picks.size(); ++i) {
    EXPECT_TRUE(picks[i] >= 0 && picks[i] < 5) << picks[i];
    // The second condition stops the look-back at the start of the run, where fewer than two
    // earlier picks exist.
    for (std::size_t back = 1; back <= 2 && back <= i; ++back)
      EXPECT_NE(picks[i], picks[i - back]) << "pick " << i;
  }
  EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 5u);
  // The stack lists the remembered picks oldest first.
  EXPECT_EQ(randomizer.Stack(), (std::vector<int>{picks[298], picks[299]}));
}

TEST(StackRandomizerTest, AFullStackCyclesThroughEveryValueInTurn) {
  engine::Random::InitState(2);
  // The arguments are first value, count and stack size. 99 is clamped to 3, so from the fourth
  // pick on only one of the four values is free, which forces a cycle of length four.
  StackRandomizer randomizer(3, 4, 99);
  const std::vector<int> picks = Picks(randomizer, 12);
  for (std::size_t start = 0; start + 4 <= picks.size(); start += 4) {
    std::vector<int> round(picks.begin() + static_cast<std::ptrdiff_t>(start),
                           picks.begin() + static_cast<std::ptrdiff_t>(start) + 4);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<int>{3, 4, 5, 6}));
  }
}

TEST(StackRandomizerTest, ASingleValueIsAlwaysReturnedAndPicksRepeatPerSeed) {
  StackRandomizer single(7, 1, 0);
  EXPECT_EQ(Picks(single, 5), (std::vector<int>{7, 7, 7, 7, 7}));

  engine::Random::InitState(9);
  StackRandomizer first(6, 2);
  engine::Random::InitState(9);
  StackRandomizer second(6, 2);
  const std::vector<int> picks = Picks(first, 20);
  // The 20 picks of first have moved the shared random state on, so it is seeded again for second
  // to see the same sequence.
  engine::Random::InitState(9);
  EXPECT_EQ(Picks(second, 20), picks);
}

class StackRandomizerEngineTest : public testsupport::EngineTest {};

TEST_F(StackRandomizerEngineTest, NoValuesLogsAndGivesZero) {
  StackRandomizer empty(0, 2);
  EXPECT_EQ(empty.StackSize(), 0);
  EXPECT_EQ(empty.GetRandomIndex(), 0);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "no values to pick from"));
}

}  // namespace
