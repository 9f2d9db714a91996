/*
 * Checks the transform tree: how world and local poses follow from each other, what reparenting
 * keeps, how siblings are ordered and how paths are looked up. Most tests build a small tree with
 * Make, change one link or pose and read the result from the other side, so a world value is
 * checked against a local one. The last test moves from single trees to scenes and checks which
 * objects outlive an unload.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares each axis with a small tolerance, since composing rotations in floating point rarely
// gives exact values.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testsupport::EngineTest {
 protected:
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->GetTransform();
    // False keeps the fresh local pose, so the new transform sits at its parent's origin.
    if (parent) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  Transform* parent = Make("P");
  parent->SetPosition(Vector3(10, 0, 0));
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale(Vector3(2, 2, 2));
  Transform* child = Make("C", parent);
  child->SetLocalPosition(Vector3(0, 0, 1));
  // Forward of a parent turned 90 degrees about Y is +X; scale doubles the offset.
  ExpectNear(child->Position(), Vector3(12, 0, 0));
  ExpectNear(child->LossyScale(), Vector3(2, 2, 2));
  child->SetPosition(Vector3(10, 4, 0));
  // The world offset from the parent is (0, 4, 0). The turn about Y leaves it alone and the scale
  // of 2 halves it to (0, 2, 0).
  ExpectNear(child->LocalPosition(), Vector3(0, 2, 0));
  ExpectNear(child->Forward(), Vector3(1, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPoseOnRequest) {
  Transform* parent = Make("P");
  parent->SetPosition(Vector3(5, 5, 5));
  Transform* kept = Make("Kept");
  kept->SetPosition(Vector3(1, 2, 3));
  kept->SetParent(parent, true);
  ExpectNear(kept->Position(), Vector3(1, 2, 3));
  // Keeping the world pose means the local one absorbs the difference: (1, 2, 3) - (5, 5, 5) =
  // (-4, -3, -2).
  ExpectNear(kept->LocalPosition(), Vector3(-4, -3, -2));

  Transform* local = Make("Local");
  local->SetPosition(Vector3(1, 2, 3));
  local->SetParent(parent, false);
  ExpectNear(local->LocalPosition(), Vector3(1, 2, 3));
  // Here the same numbers become an offset from the parent: (1, 2, 3) + (5, 5, 5) = (6, 7, 8).
  ExpectNear(local->Position(), Vector3(6, 7, 8));

  EXPECT_EQ(parent->ChildCount(), 2);
  EXPECT_EQ(parent->GetChild(1), local);
  // With no second argument the world pose is kept, so detaching leaves the transform at (6, 7,
  // 8).
  local->SetParent(nullptr);
  EXPECT_EQ(parent->ChildCount(), 1);
  ExpectNear(local->Position(), Vector3(6, 7, 8));
}

TEST_F(TransformTest, RefusesACycleAndFindsByPath) {
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  Transform* c = Make("C", b);
  a->SetParent(c);
  // C already hangs below A, so the request is refused and A stays a root.
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "descendant"));
  EXPECT_EQ(a->Find("B/C"), c);
  // A transform's search starts at its direct children, and C is a grandchild. GameObject::Find
  // below matches a bare name at any depth.
  EXPECT_EQ(a->Find("C"), nullptr);
  EXPECT_EQ(GameObject::Find("A/B/C"), c->GetGameObject());
  EXPECT_EQ(GameObject::Find("C"), c->GetGameObject());
  c->GetGameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("C"), nullptr);  // only active objects are found
}

TEST_F(TransformTest, SiblingOrder) {
  Transform* p = Make("P");
  Transform* a = Make("A", p);
  Transform* b = Make("B", p);
  b->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetAsLastSibling();
  EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  Transform* parent = Make("P");
  parent->GetGameObject()->SetActive(false);
  Transform* child = Make("C");
  child->SetParent(parent);
  EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
  // The child's own flag stays true; being active in the hierarchy also requires every ancestor to
  // be active.
  EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
}

class SceneTest : public testsupport::EngineTest {};

TEST_F(SceneTest, ObjectsSurvivingSceneChangesAndUnloading) {
  engine::SceneManager& scenes = engine::SceneManager::Instance();
  engine::Scene second = scenes.CreateScene("Second");
  scenes.SetActiveScene(second);
  GameObject* kept = GameObject::Create("Kept");
  engine::Ref<GameObject> lost(GameObject::Create("Lost"));
  engine::DontDestroyOnLoad(kept);
  EXPECT_EQ(kept->GetScene(), scenes.DontDestroyOnLoadScene());
  // Two roots were created in this scene, and moving one to the persistent scene leaves one.
  EXPECT_EQ(second.RootCount(), 1);
  scenes.UnloadScene(second);
  EXPECT_FALSE(lost);
  EXPECT_FALSE(second.IsLoaded());
  EXPECT_EQ(GameObject::Find("Kept"), kept);
  // The persistent scene is not counted, so just "Main" remains, and it takes over as active
  // scene.
  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_EQ(scenes.ActiveScene().Name(), "Main");
}

}  // namespace
