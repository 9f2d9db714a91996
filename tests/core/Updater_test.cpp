/*
 * Checks how the Updater passes the update, fixed update and late update calls on to registered
 * objects. Register hooks an object to the event of each interface it implements, and the three
 * Custom methods then call the receivers in registration order. Most tests compare a shared
 * journal of calls, which shows both who was called and in what order. Changes made while a
 * dispatch is running apply from the next dispatch on, and steady dispatching must not allocate
 * memory.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Updater.h"
#include "support/EngineTest.h"
#include "testkit/AllocationCounter.h"

namespace {

using tapfit::Updater;

// Every receiver writes "<name>.<call>" here.
std::vector<std::string> journal;

class Receiver : public tapfit::IUpdatable, public tapfit::IFixedUpdatable, public tapfit::ILateUpdatable {
 public:
  explicit Receiver(std::string name) : name_(std::move(name)) {}
  void CustomUpdate(float deltaTime) override {
    journal.push_back(name_ + ".update");
    lastDelta = deltaTime;
    // The hook runs after the journal entry, so a receiver that changes registrations has already
    // recorded its own call.
    if (onUpdate) onUpdate();
  }
  void CustomFixedUpdate(float) override { journal.push_back(name_ + ".fixed"); }
  void CustomLateUpdate(float) override { journal.push_back(name_ + ".late"); }

  std::function<void()> onUpdate;
  float lastDelta = 0;

 private:
  std::string name_;
};

class LateOnly : public tapfit::ILateUpdatable {
 public:
  void CustomLateUpdate(float) override { journal.push_back("late-only.late"); }
};

// Has no update interface, so registering it is accepted but hooks nothing, and unregistering it
// is harmless.
struct NoInterfaces {
  int value = 0;
};

class UpdaterTest : public testsupport::EngineTest {
 protected:
  // The journal is a global that outlives the fixture, so entries from an earlier test would
  // otherwise show up in this one.
  UpdaterTest() { journal.clear(); }

  Updater& updater = tapfit::Singleton<Updater>::Instance();

  std::vector<std::string> DispatchAll() {
    journal.clear();
    updater.CustomUpdate(0.5f);
    updater.CustomFixedUpdate(0.02f);
    updater.CustomLateUpdate(0.5f);
    return journal;
  }
};

using Calls = std::vector<std::string>;

TEST_F(UpdaterTest, DispatchesInRegistrationOrderWithTheGivenDelta) {
  Receiver a("a"), b("b");
  updater.Register(&a);
  updater.Register(&b);
  EXPECT_EQ(DispatchAll(), (Calls{"a.update", "b.update", "a.fixed", "b.fixed", "a.late", "b.late"}));
  EXPECT_FLOAT_EQ(a.lastDelta, 0.5f);
}

// Two registrations times three events give 6 calls. One Unregister removes one registration from
// each event and leaves 3 calls.
TEST_F(UpdaterTest, TwiceRegisteredIsCalledTwiceAndEachUnregisterRemovesOne) {
  Receiver a("a");
  updater.Register(&a);
  updater.Register(&a);
  EXPECT_EQ(DispatchAll().size(), 6u);
  updater.Unregister(&a);
  EXPECT_EQ(DispatchAll(), (Calls{"a.update", "a.fixed", "a.late"}));
  updater.Unregister(&a);
  updater.Unregister(&a);  // no longer registered: ignored
  EXPECT_TRUE(DispatchAll().empty());
}

// The list is a, b, a. Removing the last a leaves a, b, while removing the first would leave b, a,
// so the journal order shows which one went.
TEST_F(UpdaterTest, UnregisterRemovesTheMostRecentRegistration) {
  Receiver a("a"), b("b");
  updater.Register(&a);
  updater.Register(&b);
  updater.Register(&a);
  updater.Unregister(&a);
  journal.clear();
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(journal, (Calls{"a.update", "b.update"}));
}

TEST_F(UpdaterTest, OnlyTheImplementedInterfacesAreHooked) {
  LateOnly late;
  NoInterfaces none;
  updater.Register(&late);
  updater.Register(&none);
  EXPECT_EQ(DispatchAll(), (Calls{"late-only.late"}));
  EXPECT_EQ(updater.OnUpdate.Count(), 0u);
  EXPECT_EQ(updater.OnFixedUpdate.Count(), 0u);
  updater.Unregister(&none);
  updater.Unregister(&late);
  EXPECT_EQ(updater.OnLateUpdate.Count(), 0u);
}

TEST_F(UpdaterTest, RegistrationDuringADispatchTakesEffectFromTheNextOne) {
  Receiver a("a"), added("added");
  a.onUpdate = [&] {
    // The count is 1 only during the first dispatch. Without this check the second dispatch would
    // register the object again.
    if (updater.OnUpdate.Count() == 1) updater.Register(&added);
  };
  updater.Register(&a);
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(journal, (Calls{"a.update"}));
  journal.clear();
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(journal, (Calls{"a.update", "added.update"}));
}

// The running dispatch keeps to the receivers it started with, so b is still called after a has
// removed it. An object must therefore stay alive until the dispatch in which it was unregistered
// has ended. In the second dispatch a unregisters b once more, which is ignored.
TEST_F(UpdaterTest, ObjectUnregisteredDuringADispatchStillGetsThatDispatchIfNotYetReached) {
  Receiver a("a"), b("b");
  a.onUpdate = [&] { updater.Unregister(&b); };
  updater.Register(&a);
  updater.Register(&b);
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(journal, (Calls{"a.update", "b.update"}));
  journal.clear();
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(journal, (Calls{"a.update"}));
}

// One call removes both registrations of a, where Unregister would leave one behind, and b keeps
// its place.
TEST_F(UpdaterTest, UnregisterAllRemovesEveryRegistration) {
  Receiver a("a"), b("b");
  updater.Register(&a);
  updater.Register(&b);
  updater.Register(&a);
  updater.UnregisterAll(&a);
  EXPECT_EQ(DispatchAll(), (Calls{"b.update", "b.fixed", "b.late"}));
}

// Adds up what it is given, and nothing else.
class Summer : public tapfit::IUpdatable, public tapfit::IFixedUpdatable, public tapfit::ILateUpdatable {
 public:
  void CustomUpdate(float deltaTime) override { total += deltaTime; }
  void CustomFixedUpdate(float deltaTime) override { total += deltaTime; }
  void CustomLateUpdate(float deltaTime) override { total += deltaTime; }
  float total = 0;
};

TEST_F(UpdaterTest, SteadyDispatchAllocatesNothing) {
  constexpr int kDispatches = 120;
  // The vector gets its full size before registration because the Updater is given the addresses
  // of its elements. Growing it later would move them.
  std::vector<Summer> receivers(500);
  for (Summer& receiver : receivers)
    updater.Register(&receiver);
  updater.CustomUpdate(0.5f);  // takes the registrations in

  testkit::AllocationScope scope;
  for (int i = 0; i < kDispatches; ++i) {
    updater.CustomUpdate(0.5f);
    updater.CustomFixedUpdate(0.25f);
    updater.CustomLateUpdate(0.25f);
  }
  // The count is read before the checks so that memory used by the test framework is not included.
  const std::uint64_t allocations = scope.Count();

  EXPECT_EQ(allocations, 0u);
  // The warm-up call adds 0.5 and each round adds 0.5 + 0.25 + 0.25 = 1, so 120 rounds give 120.5.
  // The last receiver reaching that total shows that the dispatches went through the whole list.
  EXPECT_FLOAT_EQ(receivers.back().total, 0.5f + kDispatches * 1.0f);
  for (Summer& receiver : receivers)
    updater.Unregister(&receiver);
}

}  // namespace
