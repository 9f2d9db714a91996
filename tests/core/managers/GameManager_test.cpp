#include "core/managers/GameManager.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using tapfit::GameManager;

class GameManagerTest : public testsupport::EngineTest {
 protected:
  GameManagerTest() { GameManager::OnTouchLockChanged.Add(record); }
  ~GameManagerTest() override { GameManager::OnTouchLockChanged.Remove(record); }

  GameManager& manager = *GameObject::Create("Game")->AddComponent<GameManager>();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  std::vector<bool> changes;

 private:
  engine::Delegate<void(bool)> record{[this](bool locked) { changes.push_back(locked); }};
};

TEST_F(GameManagerTest, OneHolderLockingTwiceIsReleasedByOneUnlock) {
  manager.LockTouches(a);
  manager.LockTouches(a);
  EXPECT_TRUE(manager.IsTouchLocked());
  manager.UnlockTouches(a);
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, LockHoldsUntilTheLastHolderLetsGo) {
  manager.LockTouches(a);
  manager.LockTouches(b);
  manager.UnlockTouches(a);
  EXPECT_TRUE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  manager.UnlockTouches(b);
  EXPECT_FALSE(manager.IsTouchLocked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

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
  manager.LockTouches(a);
  manager.UnlockTouches(a);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
