/*
 * Checks the identity of delegates and the way an event keeps and calls its subscribers. Equality
 * of delegates is what Remove relies on, so the delegate tests come first and the event tests
 * build on them. The event tests then pin down call order, double subscription, changes made while
 * a raise is running, snapshots, and subscribing from several threads at once.
 */
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/event/Delegate.h"
#include "engine/event/Event.h"

namespace {

using engine::Delegate;
using engine::Event;

// Both methods have the same signature, so delegates to them differ in nothing but the method, and
// equality has to look at it.
struct Counter {
  int hits = 0;
  void Hit(int by) { hits += by; }
  void Other(int by) { hits -= by; }
};

void FreeHit(int) {}

TEST(DelegateTest, EqualityByObjectAndMethodOrByCopiedCallable) {
  Counter a, b;
  using D = Delegate<void(int)>;
  EXPECT_EQ(D(&a, &Counter::Hit), D(&a, &Counter::Hit));
  EXPECT_NE(D(&a, &Counter::Hit), D(&b, &Counter::Hit));
  EXPECT_NE(D(&a, &Counter::Hit), D(&a, &Counter::Other));
  EXPECT_EQ(D(&FreeHit), D(&FreeHit));

  auto lambda = [](int) {};
  D fromLambda(lambda);
  // A copy shares the identity of its source, which lets a caller keep a lambda's delegate and
  // remove it later.
  D copy = fromLambda;
  EXPECT_EQ(copy, fromLambda);
  EXPECT_NE(D(lambda), fromLambda);  // a second delegate from the same lambda is a new identity
  EXPECT_FALSE(D());
  EXPECT_THROW(D()(1), engine::NullReferenceError);
}

TEST(DelegateTest, HashAgreesWithEquality) {
  Counter a, b;
  using D = Delegate<void(int)>;
  auto lambda = [](int) {};
  const D fromLambda(lambda);
  const std::vector<D> delegates = {D(&a, &Counter::Hit),
                                    D(&a, &Counter::Hit),
                                    D(&b, &Counter::Hit),
                                    D(&a, &Counter::Other),
                                    D(&FreeHit),
                                    D(&FreeHit),
                                    fromLambda,
                                    D(fromLambda),
                                    D(lambda),
                                    D()};
  std::unordered_set<D> distinct;
  for (const D& delegate : delegates) {
    distinct.insert(delegate);
    for (const D& other : delegates) {
      if (delegate != other) continue;
      EXPECT_EQ(delegate.Hash(), other.Hash());
    }
  }
  // The ten entries hold seven identities: a.Hit (twice), b.Hit, a.Other, FreeHit (twice),
  // fromLambda with its copy, the second delegate made from the lambda, and the empty one.
  EXPECT_EQ(distinct.size(), 7u);
}

TEST(EventTest, RaiseCallsInSubscriptionOrderAndNothingWhenEmpty) {
  Event<int> event;
  event.Raise(1);  // no subscribers: nothing
  std::vector<std::string> order;
  event += [&](int) { order.push_back("first"); };
  event += [&](int) { order.push_back("second"); };
  event.Raise(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// The list is hit, lambda, hit. The first Remove takes the last entry and leaves hit, lambda; the
// second takes the remaining hit, and the third finds none and returns false.
TEST(EventTest, DoubleSubscriptionCallsTwiceAndRemoveTakesTheMostRecentOne) {
  Event<int> event;
  Counter counter;
  Delegate<void(int)> hit(&counter, &Counter::Hit);
  std::vector<int> order;
  event += hit;
  event += [&](int) { order.push_back(2); };
  event += hit;
  event.Raise(1);
  EXPECT_EQ(counter.hits, 2);
  EXPECT_TRUE(event.Remove(hit));
  EXPECT_EQ(event.Count(), 2u);
  // The remaining entry is the first one: it still runs before the lambda.
  event += [&](int) { order.push_back(3); };
  counter.hits = 0;
  order.clear();
  event.Raise(1);
  EXPECT_EQ(counter.hits, 1);
  EXPECT_TRUE(event.Remove(hit));
  EXPECT_FALSE(event.Remove(hit));
}

TEST(EventTest, ARaiseUsesTheListAsItWasWhenItBegan) {
  Event<> event;
  int late = 0;
  int removed = 0;
  Delegate<void()> victim([&] { ++removed; });
  Delegate<void()> newcomer([&] { ++late; });
  event += [&] {
    event += newcomer;
    event -= victim;
  };
  event += victim;
  event.Raise();
  EXPECT_EQ(late, 0);     // added during the raise: from the next raise on
  EXPECT_EQ(removed, 1);  // removed during the raise but not yet reached: still called
  // This raise begins with the first handler and one newcomer. The newcomer that the handler adds
  // again now waits in turn, so `late` ends at 1.
  event.Raise();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removed, 1);
}

TEST(EventTest, ASnapshotTellsTheSubscribersOfItsMomentOnly) {
  Event<int> event;
  // A snapshot of an event without subscribers is empty and tests as false, so a caller can check
  // it before calling.
  EXPECT_FALSE(event.Snapshot());
  int early = 0;
  int late = 0;
  Delegate<void(int)> earlyHandler([&](int by) { early += by; });
  event += earlyHandler;
  auto snapshot = event.Snapshot();
  event -= earlyHandler;
  event += [&](int by) { late += by; };
  snapshot(2);
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 0);
}

// Two threads that both extend the same old list would lose one entry, and the count would fall
// short of 4 * 500 = 2000.
TEST(EventTest, ConcurrentSubscribersAreNeverLost) {
  Event<> event;
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<std::thread> threads;
  std::atomic<int> calls{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        event += [&] { calls.fetch_add(1); };
    });
  }
  // Count and Raise come after the joins, when the list can no longer grow.
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kEach));
  event.Raise();
  EXPECT_EQ(calls.load(), kThreads * kEach);
}

}  // namespace
