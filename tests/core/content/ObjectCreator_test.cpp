/*
 * Checks how copies are made from a template object: where the copy is placed, which parent it
 * gets, and what is returned when the template or the requested component is absent. The fixture
 * holds a detached template with a pose that is nowhere default and an anchor away from the
 * origin, so kept, reset, local and world values can be told apart. A counting component on the
 * template shows that a copy is already awake when the caller receives it.
 */
#include "core/content/ObjectCreator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

namespace object_creator_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using tapfit::ObjectCreator;

// Counts its creation handlers, to see that they ran by the time the copy is handed out.
class OcAwakeCounter : public engine::Behaviour {
 public:
  // Exactly 1 on a copy means that Awake ran once, neither skipped nor repeated.
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }

  REFLECT_DERIVED(OcAwakeCounter, engine::Behaviour, FIELD(awakes, attr::NonSerialized))
};

class ObjectCreatorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    prefab = GameObject::CreateDetached("Platform");
    prefab->AddComponent<OcAwakeCounter>();
    engine::Transform* transform = prefab->GetTransform();
    transform->SetLocalPosition({0, 2, 0});
    transform->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    transform->SetLocalScale({2, 2, 2});
    anchor = GameObject::Create("Anchor")->GetTransform();
    anchor->SetPosition({10, 0, 0});
  }

  // The detached template is owned here, while the anchor is a scene object held by a plain
  // pointer.
  std::unique_ptr<GameObject> prefab;
  engine::Transform* anchor = nullptr;
};

TEST_F(ObjectCreatorTest, UnderAnAnchorTheCopyKeepsItsLocalPoseUnlessReset) {
  GameObject* kept = ObjectCreator::CreateObject(prefab.get(), anchor, false, false);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetTransform()->Parent(), anchor);
  EXPECT_EQ(kept->GetTransform()->LocalPosition(), (Vector3{0, 2, 0}));
  // The anchor's {10, 0, 0} plus the kept local {0, 2, 0}; the anchor has no rotation or scale set
  // that would alter the sum.
  EXPECT_EQ(kept->GetTransform()->Position(), (Vector3{10, 2, 0}));
  EXPECT_EQ(kept->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(kept->GetComponent<OcAwakeCounter>()->awakes, 1);

  GameObject* reset = ObjectCreator::CreateObject(prefab.get(), anchor, true, true);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->GetTransform()->Parent(), anchor);
  EXPECT_EQ(reset->GetTransform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(reset->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_EQ(reset->GetTransform()->LocalRotation(), Quaternion::Identity());
  EXPECT_EQ(reset->GetComponent<OcAwakeCounter>()->awakes, 1);
}

TEST_F(ObjectCreatorTest, WithoutAnAnchorTheCopyIsASceneRoot) {
  GameObject* copy = ObjectCreator::CreateObject(prefab.get(), nullptr, false, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
  // The template sits at {0, 2, 0}, so zero shows that the last flag resets the position even
  // without a parent and with the other flag off.
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3::Zero());
}

TEST_F(ObjectCreatorTest, TheTypedFormGivesTheRootsComponentOrNone) {
  auto* counter = ObjectCreator::CreateObject<OcAwakeCounter>(prefab.get(), anchor, false, false);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetTransform()->Parent(), anchor);
  // A missing template gives null in the typed form too, so the component lookup must not run on a
  // null copy.
  EXPECT_EQ(ObjectCreator::CreateObject<engine::Behaviour>(nullptr, anchor, false, false), nullptr);

  std::unique_ptr<GameObject> bare = GameObject::CreateDetached("Bare");
  EXPECT_EQ(ObjectCreator::CreateObject<OcAwakeCounter>(bare.get(), anchor, false, false), nullptr);
  // One copy from the first call and one of Bare; the call without a template added none.
  EXPECT_EQ(anchor->ChildCount(), 2);  // the bare copy exists all the same
}

TEST_F(ObjectCreatorTest, WithoutATemplateNothingIsCreated) {
  EXPECT_EQ(ObjectCreator::CreateObject(nullptr, anchor, false, true), nullptr);
  EXPECT_TRUE(
      LogSink().Contains(engine::LogType::Error, "ObjectCreator: no template to create an object from"));
  // The error is logged before anything is made, so no empty child is left under the anchor.
  EXPECT_EQ(anchor->ChildCount(), 0);
}

TEST_F(ObjectCreatorTest, CreateCopiesAComponentsObjectWithoutAParent) {
  // Placed under the anchor so that its local {0, 2, 0} and world {10, 2, 0} positions differ; the
  // position check below can then tell which one the copy took.
  GameObject* placed = ObjectCreator::CreateObject(prefab.get(), anchor, false, false);
  // Takes a component, copies the whole object that carries it and returns the matching component
  // of the copy.
  OcAwakeCounter* copy = ObjectCreator::Create(placed->GetComponent<OcAwakeCounter>());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetGameObject(), placed);
  EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{10, 2, 0}));  // at the original's world pose
  // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
  EXPECT_EQ(ObjectCreator::Create<GameObject>(nullptr), nullptr);
}

}  // namespace object_creator_test
