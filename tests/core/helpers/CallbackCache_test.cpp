/*
 * Exercises a keyed store of one-shot callbacks and the null-tolerant SafeInvoke helper. Callbacks
 * gather under a string key; Call runs them in the order they were added, takes them off the key
 * and reports whether there was anything to run. The tests see this through lists and counters
 * that the callbacks write to.
 */
#include "core/helpers/CallbackCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/ActionUtils.h"

namespace {

using tapfit::CallbackCache;

// Callbacks bound to an object and a member function: equal when bound to the same pair.
struct Listener {
  // Shared by both handlers, so its order shows the order in which the cache ran them.
  std::vector<std::string> heard;
  void OnAnswer(int value) { heard.push_back("answer " + std::to_string(value)); }
  void OnOther(int value) { heard.push_back("other " + std::to_string(value)); }
};

TEST(CallbackCacheTest, EachKeyFiresOnceInOrder) {
  CallbackCache<int> cache;
  Listener listener;
  cache.AddCallback("k", {&listener, &Listener::OnAnswer});
  cache.AddCallback("k", {&listener, &Listener::OnOther});
  EXPECT_TRUE(cache.DoesCallersExist("k"));

  EXPECT_TRUE(cache.Call("k", 3));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"answer 3", "other 3"}));
  EXPECT_FALSE(cache.DoesCallersExist("k"));
  // The first call used up both callbacks, so this one finds nothing and the list stays at two
  // entries.
  EXPECT_FALSE(cache.Call("k", 4));
  EXPECT_EQ(listener.heard.size(), 2u);
  EXPECT_FALSE(cache.Call("never", 1));
}

TEST(CallbackCacheTest, EqualCallbacksAreKeptOnce) {
  CallbackCache<int> cache;
  Listener listener;
  Listener second;
  int lambdaCalls = 0;
  // Kept in a variable so that both adds pass the same callback; a lambda written out twice would
  // give two unrelated types.
  const CallbackCache<int>::Callback lambda = [&](int) { ++lambdaCalls; };
  cache.AddCallback("k", {&listener, &Listener::OnAnswer});
  cache.AddCallback("k", {&listener, &Listener::OnAnswer});
  cache.AddCallback("k", {&second, &Listener::OnAnswer});  // another object: not equal
  cache.AddCallback("k", lambda);
  cache.AddCallback("k", lambda);
  cache.AddCallback("k", nullptr);

  EXPECT_TRUE(cache.Call("k", 1));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"answer 1"}));
  EXPECT_EQ(second.heard, (std::vector<std::string>{"answer 1"}));
  EXPECT_EQ(lambdaCalls, 1);
}

TEST(CallbackCacheTest, RemoveAllForgetsOnlyThatKey) {
  CallbackCache<std::string> cache;
  std::vector<std::string> heard;
  cache.AddCallback("a", [&](std::string s) { heard.push_back("a:" + s); });
  cache.AddCallback("b", [&](std::string s) { heard.push_back("b:" + s); });

  cache.RemoveAll("a");
  // A key that was never added can be removed without touching the others.
  cache.RemoveAll("missing");

  EXPECT_FALSE(cache.DoesCallersExist("a"));
  EXPECT_FALSE(cache.Call("a", "x"));
  EXPECT_TRUE(cache.Call("b", "y"));
  EXPECT_EQ(heard, (std::vector<std::string>{"b:y"}));
}

// A callback that subscribes again for the next answer must not be lost with the key it runs under.
TEST(CallbackCacheTest, CallbackAddedDuringCallWaitsForTheNextCall) {
  CallbackCache<int> cache;
  std::vector<int> heard;
  cache.AddCallback("k", [&](int v) {
    heard.push_back(v);
    // Runs while Call is still busy with "k": the new callback must neither run in the same pass
    // nor vanish when the key is cleared. Call with 1 records 1, then Call with 2 records 100 + 2
    // = 102.
    cache.AddCallback("k", [&](int again) { heard.push_back(100 + again); });
  });

  EXPECT_TRUE(cache.Call("k", 1));
  EXPECT_TRUE(cache.DoesCallersExist("k"));
  EXPECT_TRUE(cache.Call("k", 2));
  EXPECT_EQ(heard, (std::vector<int>{1, 102}));
}

TEST(ActionUtilsTest, SafeInvokeCallsOnlyASetAction) {
  int calls = 0;
  tapfit::ActionUtils::SafeInvoke([&] { ++calls; });
  tapfit::ActionUtils::SafeInvoke(nullptr);
  tapfit::ActionUtils::SafeInvoke({});
  EXPECT_EQ(calls, 1);
}

}  // namespace
