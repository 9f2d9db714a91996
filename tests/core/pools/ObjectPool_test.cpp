/*
 * Follows pooled objects through their life: ObjectPoolHelper::Clone gets the template's pool from
 * the PoolManager, the pool hands out a parked copy or makes a new one, and ReturnToPool parks it
 * again. The PoolableObjectInfo on a copy remembers its pool and whether it is parked, so a second
 * return can be ignored. Recorders on the template write each callback into one static list, which
 * lets the tests check the order of calls. Pools set up by hand, with prepared copies, a bad count
 * or no template, are covered as well.
 */
#include "core/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/IPoolCallback.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolableObjectInfo.h"
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace object_pool_test {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using engine::Vector3;
using tapfit::ObjectPool;
using tapfit::ObjectPoolHelper;
using tapfit::PoolableObjectInfo;
using tapfit::PoolManager;

// Writes every pool callback it receives, as "<label>.<call>", into one shared list.
class OpRecorder : public engine::Behaviour, public tapfit::IPoolCallback {
 public:
  // One list for all recorders, the copied ones included, so the order across different objects
  // can be seen.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }

  std::string label;

  void OnCreateFromPool() override { Calls().push_back(label + ".OnCreateFromPool"); }
  void OnReturnToPool() override { Calls().push_back(label + ".OnReturnToPool"); }
  void OnPop() override { Calls().push_back(label + ".OnPop"); }
  void OnPush() override { Calls().push_back(label + ".OnPush"); }

  // Listing `label` as a field lets copies take it over from the template; the expected texts such
  // as "root.OnPop" come from copies and depend on it.
  REFLECT_DERIVED(OpRecorder, engine::Behaviour, FIELD(label))
};

class ObjectPoolTest : public testsupport::EngineTest {
 protected:
  // The list is static and would otherwise still hold the calls of the test before.
  void SetUp() override { OpRecorder::Calls().clear(); }

  // A detached template "Bullet" with a recorder on its root and on a child.
  std::unique_ptr<GameObject> MakeTemplate(std::string name = "Bullet", bool withRecorders = true) {
    std::unique_ptr<GameObject> made = GameObject::CreateDetached(std::move(name));
    if (withRecorders) {
      made->AddComponent<OpRecorder>()->label = "root";
      ChildOf(*made, "Trail")->AddComponent<OpRecorder>()->label = "child";
    }
    return made;
  }

  // A child of a detached template starts in the scene and moves under it before it has components, so
  // nothing of it runs.
  static GameObject* ChildOf(GameObject& parent, std::string name) {
    GameObject* child = GameObject::Create(std::move(name));
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
  }

  static std::vector<std::string>& Calls() { return OpRecorder::Calls(); }
};

TEST_F(ObjectPoolTest, PoolForObjectMakesOnePoolPerTemplateUnderTheManager) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  std::unique_ptr<GameObject> rocket = MakeTemplate("Rocket");
  PoolManager* manager = PoolManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetGameObject()->Name(), "PoolManager");
  EXPECT_EQ(manager->GetTransform()->Parent(), nullptr);  // at the scene root, not under "AutoSingletons"
  EXPECT_EQ(GameObject::Find("AutoSingletons"), nullptr);

  ObjectPool* pool = manager->PoolForObject(bullet.get());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(manager->PoolForObject(bullet.get()), pool);
  // FindPool only looks up and gives null for an unknown template, whereas PoolForObject creates
  // the missing pool.
  EXPECT_EQ(manager->FindPool(bullet.get()), pool);
  EXPECT_NE(manager->PoolForObject(rocket.get()), pool);
  EXPECT_EQ(manager->Pools().size(), 2u);

  // The pool object is named after its template, with "Pool" added.
  EXPECT_EQ(pool->GetGameObject()->Name(), "BulletPool");
  EXPECT_EQ(pool->GetTransform()->Parent(), manager->GetTransform());
  EXPECT_TRUE(pool->autoExtend);
  EXPECT_EQ(pool->preInstantiateCount, 0);
  EXPECT_EQ(pool->GetStackLenght(), 0);

  // Takes only this pool out of the register: the one for Rocket stays, and so does the manager.
  manager->RemoveObjectPool(pool);
  EXPECT_EQ(manager->FindPool(bullet.get()), nullptr);
  EXPECT_EQ(manager->Pools().size(), 1u);
  EXPECT_EQ(PoolManager::Instance(), manager);
}

TEST_F(ObjectPoolTest, CloneOnAnEmptyPoolMakesACopyNamedLikeTheTemplate) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  std::vector<GameObject*> handed;
  GameObject* copy = ObjectPoolHelper::Clone(bullet.get(), true, [&](GameObject* go) {
    handed.push_back(go);
    // Goes into the same list as the callbacks, so its place before them can be checked.
    Calls().push_back("preAction");
  });

  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, bullet.get());
  EXPECT_EQ(copy->Name(), "Bullet");
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(handed, std::vector<GameObject*>{copy});
  auto* info = copy->GetComponent<PoolableObjectInfo>();
  // The template carries no such component, so it was added to the copy on its way through the
  // pool.
  ASSERT_NE(info, nullptr);
  ObjectPool* pool = PoolManager::Instance()->FindPool(bullet.get());
  EXPECT_EQ(info->poolReference, pool);
  EXPECT_FALSE(info->inPool);
  // The pre-action first, then every object's callbacks, then the root's own.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"preAction", "root.OnCreateFromPool", "child.OnCreateFromPool",
                                               "root.OnPop"}));
}

TEST_F(ObjectPoolTest, AReturnedCopyIsParkedInactiveUnderItsPoolAndReused) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  GameObject* copy = ObjectPoolHelper::Clone(bullet.get(), true, nullptr);
  ObjectPool* pool = PoolManager::Instance()->FindPool(bullet.get());
  Step();  // the pool starts and takes its own transform as the holder
  // Moved away from its starting place, so the parked position below must come from the return.
  copy->GetTransform()->SetPosition({3, 4, 5});
  Calls().clear();

  ObjectPoolHelper::ReturnToPool(copy);
  EXPECT_FALSE(copy->ActiveSelf());
  // Parked copies are put at z = -1000, as well as being switched off.
  EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{0, 0, -1000}));
  EXPECT_EQ(copy->GetTransform()->Parent(), pool->GetTransform());
  EXPECT_TRUE(copy->GetComponent<PoolableObjectInfo>()->inPool);
  EXPECT_EQ(pool->GetStackLenght(), 1);
  EXPECT_EQ(pool->CurrentCount(), 1);
  // The mirror image of taking a copy: first OnReturnToPool on root and child, then OnPush on the
  // root alone.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"root.OnReturnToPool", "child.OnReturnToPool", "root.OnPush"}));

  Calls().clear();
  ObjectPoolHelper::ReturnToPool(copy);  // already parked: ignored
  pool->Push(copy);                      // and never stacked twice, which would hand it out twice
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(pool->GetStackLenght(), 1);

  int handed = 0;
  GameObject* again = ObjectPoolHelper::Clone(bullet.get(), true, [&](GameObject*) { ++handed; });
  // The very same object comes back, and the pre-action runs for a reused copy just as for a new
  // one.
  EXPECT_EQ(again, copy);
  EXPECT_EQ(handed, 1);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_FALSE(again->GetComponent<PoolableObjectInfo>()->inPool);
  EXPECT_EQ(again->GetTransform()->Position(), (Vector3{0, 0, -1000}));  // placing it is the caller's job
  EXPECT_EQ(pool->GetStackLenght(), 0);
  EXPECT_EQ(pool->CurrentCount(), 0);
}

TEST_F(ObjectPoolTest, ACopyReturnedBeforeItsPoolStartsWaitsUnderThePoolObjectsRoot) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  GameObject* copy = ObjectPoolHelper::Clone(bullet.get(), true, nullptr);
  // No frame has passed since the pool was created, so it has not started and has no holder yet.
  // The copy goes to a separate root object until then.
  ObjectPoolHelper::ReturnToPool(copy);

  engine::Transform* root = PoolManager::Instance()->PoolObjectsRoot();
  EXPECT_EQ(root->GetGameObject()->Name(), "PoolObjectsRoot");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), root);
  EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{0, 0, -1000}));
}

TEST_F(ObjectPoolTest, WithoutAPoolCloneInstantiatesAndNeverCallsThePreAction) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  bool called = false;
  // The second argument asks for no pool. The copy is then a plain one: no info component, no
  // callbacks and no pre-action.
  GameObject* copy = ObjectPoolHelper::Clone(bullet.get(), false, [&](GameObject*) { called = true; });

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Bullet");
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_FALSE(called);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(copy->GetComponent<PoolableObjectInfo>(), nullptr);
  EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);  // no pool was asked for

  // Without a pool to go back to, returning destroys it.
  Ref<GameObject> returned = copy;
  ObjectPoolHelper::ReturnToPool(copy);
  Step();
  EXPECT_FALSE(returned);
}

TEST_F(ObjectPoolTest, ATemplateThatCarriesPoolInfoUsesItsOwnPool) {
  std::unique_ptr<GameObject> bullet = MakeTemplate("Bullet", false);
  bullet->AddComponent<PoolableObjectInfo>();

  // The flag says no pool, but the info component on the template takes precedence and the copy is
  // pooled anyway.
  GameObject* copy = ObjectPoolHelper::Clone(bullet.get(), false, nullptr);
  // The pool is written back into the template's own info as well, so template and copy refer to
  // the same one.
  ObjectPool* pool = bullet->GetComponent<PoolableObjectInfo>()->poolReference.Get();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool, PoolManager::Instance()->FindPool(bullet.get()));
  EXPECT_EQ(copy->GetComponent<PoolableObjectInfo>()->poolReference, pool);
}

TEST_F(ObjectPoolTest, APoolStartsWithItsPreparedCopiesParked) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  auto* pool = GameObject::Create("Bullets")->AddComponent<ObjectPool>();
  // The template and the count must be set before the first step, because that is when the pool
  // starts and makes its copies.
  pool->prefab = bullet.get();
  pool->preInstantiateCount = 2;
  Step();

  // Once started, the pool uses its own transform as the holder, so both prepared copies sit below
  // it.
  EXPECT_EQ(pool->Parent, pool->GetTransform());
  EXPECT_EQ(pool->GetStackLenght(), 2);
  EXPECT_EQ(pool->GetTransform()->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    GameObject* parked = pool->GetTransform()->GetChild(i)->GetGameObject();
    EXPECT_EQ(parked->Name(), "Bullet");
    EXPECT_FALSE(parked->ActiveSelf());
  }

  // A pool that does not extend runs dry; a taken-off-for-unload copy stays inactive and uncalled.
  Calls().clear();
  GameObject* unloaded = pool->PopObjectForUnload();
  ASSERT_NE(unloaded, nullptr);
  EXPECT_FALSE(unloaded->ActiveSelf());
  EXPECT_TRUE(Calls().empty());
  // Takes the second and last copy. The next Pop gives null, because this pool may not make more.
  EXPECT_NE(pool->Pop(), nullptr);
  EXPECT_EQ(pool->Pop(), nullptr);
  EXPECT_EQ(pool->CurrentCount(), 0);
}

TEST_F(ObjectPoolTest, ANegativePreparedCountIsLoggedAndTakenAsNone) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  auto* pool = GameObject::Create("Bullets")->AddComponent<ObjectPool>();
  pool->prefab = bullet.get();
  // Logged as a warning and written back as 0, so the pool starts empty instead of failing.
  pool->preInstantiateCount = -2;
  auto* bare = GameObject::Create("Bare")->AddComponent<ObjectPool>();  // no template either
  // With the count taken as 0 there is nothing to make, so the missing template does not matter
  // and no error is logged.
  bare->preInstantiateCount = -1;
  Step();

  EXPECT_EQ(pool->preInstantiateCount, 0);
  EXPECT_EQ(pool->GetStackLenght(), 0);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning,
                                 "ObjectPool Bullets: preInstantiateCount -2 is negative; using 0"));
  EXPECT_EQ(bare->preInstantiateCount, 0);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "ObjectPool Bare: preInstantiateCount -1 is negative"));
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileParkedIsNeverHandedOut) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  GameObject* first = ObjectPoolHelper::Clone(bullet.get(), true, nullptr);
  GameObject* second = ObjectPoolHelper::Clone(bullet.get(), true, nullptr);
  ObjectPoolHelper::ReturnToPool(first);
  ObjectPoolHelper::ReturnToPool(second);
  // Destroyed without the pool being told, while the pool still has it parked.
  engine::Destroy(second);
  Step();

  ObjectPool* pool = PoolManager::Instance()->FindPool(bullet.get());
  // The destroyed copy no longer counts, so one of the two is left, and the next Clone must give
  // that survivor.
  EXPECT_EQ(pool->GetStackLenght(), 1);
  EXPECT_EQ(ObjectPoolHelper::Clone(bullet.get(), true, nullptr), first);
}

TEST_F(ObjectPoolTest, APoolWithoutATemplateSaysSo) {
  auto* pool = GameObject::Create("Empty")->AddComponent<ObjectPool>();
  // Lets Pop on the empty pool try to make a copy, which is where the missing template comes to
  // light; a pool that may not extend would just give null.
  pool->autoExtend = true;
  // Caught by hand so that the message can be checked too, with the name of the pool object at its
  // end.
  try {
    pool->Pop();
    ADD_FAILURE() << "a copy was made without a template";
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Missing prefab in pool : Empty");
  }

  // The same fault met while the pool starts is logged instead of thrown out of Step, and nothing
  // is stacked.
  pool->preInstantiateCount = 1;
  Step();
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Missing prefab in pool : Empty"));
  EXPECT_EQ(pool->GetStackLenght(), 0);
}

TEST_F(ObjectPoolTest, PoolsPlacedUnderTheManagerAreRegisteredWhenItIsCreated) {
  std::unique_ptr<GameObject> bullet = MakeTemplate();
  std::unique_ptr<GameObject> managerTemplate = GameObject::CreateDetached("Pools");
  managerTemplate->AddComponent<PoolManager>();
  const char* names[] = {"Bullets", "NoPrefab", "MoreBullets"};
  for (const char* name : names) {
    auto* pool = ChildOf(*managerTemplate, name)->AddComponent<ObjectPool>();
    // Two pools share one template and the one between them has none, which sets up both faults
    // that the manager has to report.
    if (std::string(name) != "NoPrefab") pool->prefab = bullet.get();
  }

  // Copying the template brings the manager into the scene, where it becomes the shared instance
  // and registers the pools below it.
  auto* manager = engine::Instantiate(managerTemplate.get())->GetComponent<PoolManager>();
  EXPECT_EQ(PoolManager::Instance(), manager);
  // All three pools are listed, the faulty ones included, but a lookup by template gives the first
  // one registered.
  EXPECT_EQ(manager->Pools().size(), 3u);
  EXPECT_EQ(manager->FindPool(bullet.get())->GetGameObject()->Name(), "Bullets");
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Missing prefab in pool : NoPrefab"));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Duplicate : MoreBullets"));
  // Uses the pool that was placed by hand instead of making another for the same template.
  EXPECT_EQ(manager->PoolForObject(bullet.get())->GetGameObject()->Name(), "Bullets");
}

TEST_F(ObjectPoolTest, CloneWithoutATemplateGivesNone) {
  // Even with pooling asked for, a null template gives null and an error in the log, not an
  // exception.
  EXPECT_EQ(ObjectPoolHelper::Clone(nullptr, true, nullptr), nullptr);
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "ObjectPoolHelper: no template to clone"));
  ObjectPoolHelper::ReturnToPool(nullptr);  // nothing to do
}

}  // namespace object_pool_test
