/*
 * Tests two sides of GameManager: a touch lock kept per holder, and simple managers created on
 * request from stored templates. The lock is on while at least one holder remains, and
 * OnTouchLockChanged is raised only when that state flips, which the first fixture records as a
 * list of bools. A simple manager is looked up by its type in a storage asset, instantiated from
 * the prefab entered there, placed under the GameManager, initialised and cached for later
 * requests.
 */
#include "core/managers/GameManager.h"

#include <vector>

#include "core/Updater.h"
#include "core/app/ApplicationManager.h"
#include "core/lifecycle/IUpdatable.h"
#include "core/managers/SimpleManager.h"
#include "core/singletons/Singleton.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::LogType;
using tapfit::GameManager;
using tapfit::SimpleManagerType;

// The event is static and outlives each test, so the destructor has to take `record` off again;
// otherwise the next test's event would call into a fixture that is gone.
class GameManagerTest : public testsupport::EngineTest {
 protected:
  GameManagerTest() { GameManager::OnTouchLockChanged.Add(record); }
  ~GameManagerTest() override { GameManager::OnTouchLockChanged.Remove(record); }

  // Created while the fixture's members are initialised, so the engine must be up by the end of
  // the base class constructor. The component belongs to its GameObject; this is only a reference.
  GameManager& manager = *GameObject::Create("Game")->AddComponent<GameManager>();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // One entry for each raised event: true for locked, false for unlocked.
  std::vector<bool> changes;

 private:
  engine::Delegate<void(bool)> record{[this](bool locked) { changes.push_back(locked); }};
};

TEST_F(GameManagerTest, OneHolderLockingTwiceIsReleasedByOneUnlock) {
  manager.LockTouches(a);
  // The same object counts as one holder however often it locks, so this raises no second event
  // and needs no second unlock.
  manager.LockTouches(a);
  EXPECT_TRUE(manager.IsTouchLocked());
  manager.UnlockTouches(a);
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, LockHoldsUntilTheLastHolderLetsGo) {
  manager.LockTouches(a);
  manager.LockTouches(b);
  // b still holds the lock, so the state does not change and nothing is raised.
  manager.UnlockTouches(a);
  EXPECT_TRUE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  manager.UnlockTouches(b);
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Without a holder there is no change of state, so neither call may raise an event.
TEST_F(GameManagerTest, UnlockingOrForcingWhileUnlockedRaisesNothing) {
  manager.UnlockTouches(a);
  manager.ForceUnlockTouches();
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_TRUE(changes.empty());
}

TEST_F(GameManagerTest, NullAndDestroyedHoldersAreSweptByTheNextUnlock) {
  manager.LockTouches(nullptr);
  manager.LockTouches(a);
  manager.LockTouches(b);
  // This holder can no longer let go by itself, and neither can the null one. The unlock by b has
  // to drop both along with b, or touches would stay locked.
  engine::DestroyImmediate(a);
  manager.UnlockTouches(b);
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, ForceUnlockDropsEveryHolder) {
  manager.LockTouches(a);
  manager.LockTouches(b);
  manager.ForceUnlockTouches();
  EXPECT_FALSE(manager.IsTouchLocked());
  // Nothing is left of a's earlier hold: one lock and one unlock give a second pair of true and
  // false.
  manager.LockTouches(a);
  manager.UnlockTouches(a);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

// Counts its updates, which shows whether the Updater knows it. The templates refer to this and
// the next two types by name in their JSON text, so renaming a class means changing the text as
// well.
class GameTestTicker final : public tapfit::SimpleManager, public tapfit::IUpdatable {
 public:
  void CustomUpdate(float) override { ++updates; }
  int updates = 0;
  REFLECT_DERIVED(GameTestTicker, tapfit::SimpleManager)
};
class GameTestController final : public tapfit::SimpleManager {
  REFLECT_DERIVED(GameTestController, tapfit::SimpleManager)
};
// A plain behaviour, for a template that loads but holds no simple manager.
class GameTestNotAManager final : public engine::Behaviour {
  REFLECT_DERIVED(GameTestNotAManager, engine::Behaviour)
};

// Simple managers from a content storage in a temporary data folder: the levels manager ticks, Taptic's
// template carries no simple manager, the game controller has no entry until a test adds one.
class SimpleManagersTest : public testsupport::EngineTest {
 protected:
  // The files are written and the data path is set before Initialize, so the storage can be read
  // as soon as a manager is requested.
  SimpleManagersTest() {
    folder.Write("assets/Resources/ContentStorage.asset",
                 R"({"$type": "ContentStorage", "simpleManagersStorage": {"$asset": "SimpleManagers"}})");
    WriteStorage(false);
    WriteTemplate("Ticker", "GameTestTicker");
    WriteTemplate("Controller", "GameTestController");
    WriteTemplate("NotAManager", "GameTestNotAManager");
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    manager.Initialize();
  }

  // Rewrites the whole storage file. A storage that is already loaded does not follow the change
  // until it has been unloaded.
  void WriteStorage(bool withController) {
    std::string prefabs = Entry("LevelManager", "Ticker") + ", " + Entry("Taptic", "NotAManager");
    if (withController) prefabs += ", " + Entry("GameController", "Controller");
    folder.Write("assets/Resources/SimpleManagers.asset",
                 R"({"$type": "SimpleManagersStorage", "prefabs": {)" + prefabs + "}}");
  }
  // Entry("LevelManager", "Ticker") maps the key LevelManager to the path
  // Assets/Resources/Managers/Ticker.prefab, with pooling off.
  static std::string Entry(const char* key, const char* name) {
    return std::string("\"") + key + R"(": {"link": {"fullPath": "Assets/Resources/Managers/)" + name +
           R"(.prefab"}, "shouldUsePool": false})";
  }
  // The template stands at y = 2, away from the origin, so a test can tell that its copy was moved
  // to zero under the manager.
  void WriteTemplate(const char* name, const char* component) {
    folder.Write(std::string("assets/Resources/Managers/") + name + ".prefab",
                 std::string(R"({"$type": "GameObject", "name": ")") + name +
                     R"(", "transform": {"position": [0, 2, 0]}, "components": [{"$type": ")" + component +
                     R"("}]})");
  }
  int Children() const { return manager.GetTransform()->ChildCount(); }

  testsupport::TempFolder folder;
  GameManager& manager = *GameObject::Create("Game")->AddComponent<GameManager>();
};

TEST_F(SimpleManagersTest, IsCreatedOnFirstRequestInitialisedAndCached) {
  auto* first = manager.GetSimpleManager<GameTestTicker>(SimpleManagerType::LevelManager);
  auto* second = manager.GetSimpleManager<GameTestTicker>(SimpleManagerType::LevelManager);

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Children(), 1);
  EXPECT_EQ(first->GetTransform()->Parent(), manager.GetTransform());
  EXPECT_EQ(first->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
  tapfit::Singleton<tapfit::Updater>::Instance().CustomUpdate(kFrame);
  EXPECT_EQ(first->updates, 1);  // initialised, so the Updater reaches it
  // Asked as another type: none, but still the one cached manager.
  EXPECT_EQ(manager.GetSimpleManager<GameTestController>(SimpleManagerType::LevelManager), nullptr);
  EXPECT_EQ(Children(), 1);
}

TEST_F(SimpleManagersTest, MissingTemplateIsLoggedAndRetriedOnTheNextRequest) {
  // The storage has no GameController entry yet.
  EXPECT_EQ(manager.GetSimpleManager<GameTestController>(SimpleManagerType::GameController), nullptr);
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "No SimpleManager GameController"));

  WriteStorage(true);
  // Both assets are dropped so that the next request reads the rewritten storage. It can only
  // succeed if the earlier failure was not remembered as the answer.
  engine::Resources::UnloadAsset(engine::Resources::Load("SimpleManagers").Get());
  engine::Resources::UnloadAsset(engine::Resources::Load("ContentStorage").Get());
  EXPECT_NE(manager.GetSimpleManager<GameTestController>(SimpleManagerType::GameController), nullptr);
}

TEST_F(SimpleManagersTest, TemplateWithoutASimpleManagerGivesNoneAndLeavesNothingBehind) {
  // Asked for by the base type, so the result is null because the component is missing and not
  // because of a wrong type.
  EXPECT_EQ(manager.GetSimpleManager<tapfit::SimpleManager>(SimpleManagerType::Taptic), nullptr);
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "SimpleManager Taptic has no SimpleManager component"));
  // The copy made for the failed request is gone only after the end of the frame, so the children
  // are counted after a step.
  Step();
  EXPECT_EQ(Children(), 0);
}

TEST_F(SimpleManagersTest, TheStartOfTheApplicationCreatesTheGameController) {
  WriteStorage(true);
  // Raised by hand in place of a real start; no one asks for the controller directly in this test.
  tapfit::ApplicationManager::OnApplicationStarted.Raise();
  // Stops the test here if there is no child, since the next check reads child 0.
  ASSERT_EQ(Children(), 1);
  EXPECT_NE(manager.GetTransform()->GetChild(0)->GetGameObject()->GetComponent<GameTestController>(),
            nullptr);
}

}  // namespace
