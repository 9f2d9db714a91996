/*
 * Covers three kinds of singleton: scene components, settings assets and plain objects. A
 * component singleton is the first one that woke, or is created on demand under a shared root that
 * survives scene changes. A settings singleton is loaded from the resource store by its type name
 * and falls back to default values. A plain one is constructed at first use. Their state belongs
 * to the running engine, so each test starts without instances, and log entries are checked along
 * with the returned objects.
 */
#include <memory>

#include "core/singletons/ScriptableSingleton.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/ResourceSource.h"
#include "engine/resources/ResourceStore.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LogType;

class Solo : public tapfit::SingletonBehaviour<Solo> {
  REFLECT_DERIVED(Solo, tapfit::SingletonBehaviour<Solo>)
};

class Other : public tapfit::SingletonBehaviour<Other> {
  REFLECT_DERIVED(Other, tapfit::SingletonBehaviour<Other>)
};

// Cannot be created, so creation on demand finds no component.
class Unmakeable : public tapfit::SingletonBehaviour<Unmakeable> {
 public:
  // The pure virtual method makes the class abstract, so AddComponent has nothing to construct.
  virtual void Required() = 0;
  REFLECT_DERIVED(Unmakeable, tapfit::SingletonBehaviour<Unmakeable>)
};

class Settings : public tapfit::ScriptableSingleton<Settings> {
 public:
  int value = 7;
  REFLECT_DERIVED(Settings, tapfit::ScriptableSingleton<Settings>, FIELD(value))
};

class NotSettings : public engine::ScriptableObject {
  REFLECT_DERIVED(NotSettings, engine::ScriptableObject)
};

// The static count runs for the whole process and is not reset with the engine, so a test has to
// compare it with an earlier reading. The made field belongs to one instance and starts at 0 with
// each new one.
struct Counter {
  int made = 0;
  Counter() { ++constructed; }
  static inline int constructed = 0;
};

using SingletonsTest = testsupport::EngineTest;

Solo* AddSolo(const char* objectName) {
  return GameObject::Create(objectName)->AddComponent<Solo>();
}

// Runs first: a later test in this file would fail if the "destroyed for good" state leaked into
// the next engine.
TEST_F(SingletonsTest, FirstComponentStaysRegisteredAndDestroyingAllEndsTheSingletonForGood) {
  Solo* first = AddSolo("A");
  Solo* second = AddSolo("B");
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "More than one awake of SingletonBehaviour Solo"));
  EXPECT_EQ(Solo::Instance(), first);

  // The second component was never the registered one, so destroying it leaves the singleton
  // alone.
  engine::DestroyImmediate(second->GetGameObject());
  EXPECT_EQ(Solo::Instance(), first);

  engine::DestroyImmediate(first->GetGameObject());
  // After the registered component is gone, even Instance, which otherwise creates on demand,
  // returns null. The missing object and the missing creation warning confirm that nothing was
  // made in its place.
  EXPECT_EQ(Solo::Instance(), nullptr);
  EXPECT_EQ(Solo::InstanceIfExist(), nullptr);
  EXPECT_FALSE(Solo::HasFoundInstance());
  EXPECT_EQ(GameObject::Find("Solo"), nullptr);
  EXPECT_FALSE(LogSink().Contains(LogType::Warning, "Create singleton"));
}

// The two accessors differ only while there is no instance: InstanceIfExist returns null and
// leaves the scene as it is, Instance builds the object. Afterwards both return the same
// component, and the warning count of 1 shows that creation ran once.
TEST_F(SingletonsTest, InstanceIfExistCreatesNothingAndInstanceCreatesUnderAutoSingletons) {
  EXPECT_EQ(Solo::InstanceIfExist(), nullptr);
  EXPECT_FALSE(Solo::HasFoundInstance());
  EXPECT_EQ(GameObject::Find("Solo"), nullptr);

  Solo* solo = Solo::Instance();
  ASSERT_NE(solo, nullptr);
  EXPECT_EQ(solo->Name(), "Solo");
  engine::Transform* root = solo->GetTransform()->Parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "AutoSingletons");
  EXPECT_EQ(root->GetGameObject()->GetScene(), engine::SceneManager::Instance().DontDestroyOnLoadScene());
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "Create singleton : Solo"));

  EXPECT_EQ(Solo::Instance(), solo);
  EXPECT_EQ(Solo::InstanceIfExist(), solo);
  EXPECT_TRUE(Solo::HasFoundInstance());
  EXPECT_EQ(LogSink().Count(LogType::Warning), 1u);

  // Every type shares the one root.
  EXPECT_EQ(Other::Instance()->GetTransform()->Parent(), root);
}

TEST_F(SingletonsTest, CreatedObjectWithoutTheComponentGivesNone) {
  EXPECT_EQ(Unmakeable::Instance(), nullptr);
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Auto created object does not have component Unmakeable"));
}

// Asking whether an instance exists neither logs nor creates the default. Once Instance has made
// the default object, that object counts as existing, although there is still no asset.
TEST_F(SingletonsTest, ScriptableSingletonWithoutAssetWarnsOnceAndKeepsOneDefault) {
  EXPECT_FALSE(Settings::DoesInstanceExist());
  EXPECT_EQ(LogSink().Count(), 0u);

  Settings& first = Settings::Instance();
  Settings& second = Settings::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.value, 7);
  EXPECT_EQ(LogSink().Count(LogType::Warning), 1u);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "No instance of Settings found, using default values"));
  EXPECT_TRUE(Settings::DoesInstanceExist());
}

TEST_F(SingletonsTest, ScriptableSingletonLoadsTheAssetNamedAfterItsType) {
  auto source = std::make_shared<engine::MemoryResourceSource>();
  // The key has to equal the type name, since that is what the singleton looks up. The value 42
  // differs from the default 7 and so shows which object was returned.
  source->Add("Settings", [] {
    auto asset = std::make_unique<Settings>();
    asset->value = 42;
    return asset;
  });
  Engine().GetResources().AddSource(source);

  EXPECT_TRUE(Settings::DoesInstanceExist());
  EXPECT_EQ(Settings::Instance().value, 42);
  // The addresses match, so the singleton is the stored asset itself and not a copy. A change
  // through one is visible through the other.
  EXPECT_EQ(&Settings::Instance(), engine::Resources::Load<Settings>("Settings").Get());
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);
}

TEST_F(SingletonsTest, AssetOfAnotherTypeCountsAsMissing) {
  auto source = std::make_shared<engine::MemoryResourceSource>();
  // The name matches but the type does not, so the asset is passed over and the default value 7 is
  // used.
  source->Add("Settings", [] { return std::make_unique<NotSettings>(); });
  Engine().GetResources().AddSource(source);

  EXPECT_FALSE(Settings::DoesInstanceExist());
  EXPECT_EQ(Settings::Instance().value, 7);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "No instance of Settings found"));
}

TEST_F(SingletonsTest, PlainSingletonIsMadeOnceAndFreshForTheNextEngine) {
  const int before = Counter::constructed;
  Counter& counter = tapfit::Singleton<Counter>::Instance();
  counter.made = 3;
  EXPECT_EQ(&tapfit::Singleton<Counter>::Instance(), &counter);
  EXPECT_EQ(Counter::constructed, before + 1);
}

// This means something only after the test above has set made to 3 in its own engine. Run alone,
// it sees a new counter in any case.
TEST_F(SingletonsTest, PlainSingletonStartsOverWithANewEngine) {
  EXPECT_EQ(tapfit::Singleton<Counter>::Instance().made, 0);
}

}  // namespace
