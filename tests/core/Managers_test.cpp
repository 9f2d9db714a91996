/*
 * Checks that managers are hooked to the Updater according to the update interfaces they
 * implement, and only while they are initialised. Initialize registers a manager, the Updater's
 * events then call it, and Deinitialize or destruction takes it out again. The tests call the
 * Updater's dispatch methods directly, so no frames have to run, and they read the registrations
 * from the counts of its three events.
 */
#include "core/Updater.h"
#include "core/managers/AlwaysExistingManager.h"
#include "core/managers/SimpleManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using tapfit::Updater;

class QuietSimple : public tapfit::SimpleManager {
  REFLECT_DERIVED(QuietSimple, tapfit::SimpleManager)
};

class TickingSimple : public tapfit::SimpleManager, public tapfit::IUpdatable {
 public:
  void CustomUpdate(float) override { ++updates; }
  int updates = 0;
  REFLECT_DERIVED(TickingSimple, tapfit::SimpleManager)
};

class QuietAlways : public tapfit::AlwaysExistingManager<QuietAlways> {
  REFLECT_DERIVED(QuietAlways, tapfit::AlwaysExistingManager<QuietAlways>)
};

class LateAlways : public tapfit::AlwaysExistingManager<LateAlways>, public tapfit::ILateUpdatable {
 public:
  void CustomLateUpdate(float) override { ++lateUpdates; }
  int lateUpdates = 0;
  REFLECT_DERIVED(LateAlways, tapfit::AlwaysExistingManager<LateAlways>)
};

class ManagersTest : public testsupport::EngineTest {
 protected:
  // The base fixture is constructed first, so this reference is bound to the Updater of the
  // current test's engine.
  Updater& updater = tapfit::Singleton<Updater>::Instance();

  // An object counts once for each event it is hooked to, so zero means that nothing is left in
  // any of the three.
  std::size_t Registrations() const {
    return updater.OnUpdate.Count() + updater.OnFixedUpdate.Count() + updater.OnLateUpdate.Count();
  }
  template <class T>
  T* Make() {
    return GameObject::Create("manager")->AddComponent<T>();
  }
};

TEST_F(ManagersTest, ManagersWithoutUpdateInterfacesAreNotHooked) {
  Make<QuietSimple>()->Initialize();
  Make<QuietAlways>()->Initialize();
  EXPECT_EQ(Registrations(), 0u);
}

TEST_F(ManagersTest, SimpleManagerWithAnUpdateInterfaceIsDispatchedUntilDeinitialised) {
  auto* manager = Make<TickingSimple>();
  manager->Initialize();
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(manager->updates, 1);
  manager->Deinitialize();
  updater.CustomUpdate(0.1f);
  EXPECT_EQ(manager->updates, 1);
}

// The manager implements only the late interface, so the update event stays empty while the late
// call arrives. Instance returns the initialised component itself.
TEST_F(ManagersTest, AlwaysExistingManagerGetsOnlyTheCallsItImplements) {
  auto* manager = Make<LateAlways>();
  manager->Initialize();
  EXPECT_EQ(updater.OnUpdate.Count(), 0u);
  updater.CustomLateUpdate(0.1f);
  EXPECT_EQ(manager->lateUpdates, 1);
  EXPECT_EQ(LateAlways::Instance(), manager);
  manager->Deinitialize();
  EXPECT_EQ(Registrations(), 0u);
}

// Neither manager is deinitialised, so destruction alone has to unhook them. The second Initialize
// on the always existing manager must not leave a registration behind either.
TEST_F(ManagersTest, DestroyedManagersAreNeverCalledAgain) {
  auto* simple = Make<TickingSimple>();
  simple->Initialize();
  auto* always = Make<LateAlways>();
  always->Initialize();
  always->Initialize();
  engine::DestroyImmediate(simple->GetGameObject());
  engine::DestroyImmediate(always->GetGameObject());
  EXPECT_EQ(Registrations(), 0u);
}

}  // namespace
