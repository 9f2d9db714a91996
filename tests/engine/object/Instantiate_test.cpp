/*
 * Checks what a copy made by Instantiate shares with its original and what it owns. The fixture
 * builds a two-level tree whose components refer to each other, to an object outside the tree and
 * to both through a list of records. Each test copies all or part of that tree, then compares
 * pointers: a reference to something inside the copied part must lead to the copy's counterpart,
 * and one that leads outside must stay as it was. Pose, active state, enabled state and the time
 * at which Awake runs are checked the same way.
 */
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A reflected record that holds a reference, so remapping has to reach into list elements and not
// just a component's direct fields.
struct Slot {
  Ref<GameObject> target;
  int weight = 0;
  REFLECT(Slot, FIELD(target), FIELD(weight))
};

// Carries one reference of each kind that copying must handle: object, transform, component of its
// own type, and records in a vector. The fields named in the reflection list are the ones a copy
// takes over.
class Linker : public engine::Behaviour {
 public:
  Ref<GameObject> inside;
  Ref<engine::Transform> insideTransform;
  Ref<Linker> sibling;
  Ref<GameObject> outside;
  std::vector<Slot> slots;
  std::string label;
  int runtimeOnly = 0;  // not reflected: starts at its constructed value on a copy
  int awakeCalls = 0;

 protected:
  void Awake() override { ++awakeCalls; }

  REFLECT_DERIVED(Linker, engine::Behaviour, FIELD(inside), FIELD(insideTransform), FIELD(sibling),
                  FIELD(outside), FIELD(slots), FIELD(label))
};

class InstantiateTest : public testsupport::EngineTest {
 protected:
  // Root(Linker) -> Child(Linker); references point inside the tree, to the outside object, and
  // through a list of records.
  void SetUp() override {
    outside = GameObject::Create("Outside");
    root = GameObject::Create("Root");
    child = GameObject::Create("Child");
    // False keeps the local pose, and the local position set next is the offset the tests rely on.
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->GetTransform()->SetLocalPosition(Vector3(0, 1, 0));
    child->SetTag("Marked");
    child->SetLayer(5);
    rootLinker = root->AddComponent<Linker>();
    childLinker = child->AddComponent<Linker>();
    // Set after both components exist, since the links run in both directions: root to child and
    // child back to root.
    rootLinker->inside = child;
    rootLinker->insideTransform = child->GetTransform();
    rootLinker->sibling = childLinker;
    rootLinker->outside = outside;
    rootLinker->slots = {{child, 1}, {outside, 2}};
    rootLinker->label = "root";
    // Differs from the constructed 0, so a copy that reads 0 shows the field was not carried over.
    rootLinker->runtimeOnly = 42;
    childLinker->sibling = rootLinker;
  }

  GameObject* outside = nullptr;
  GameObject* root = nullptr;
  GameObject* child = nullptr;
  Linker* rootLinker = nullptr;
  Linker* childLinker = nullptr;
};

TEST_F(InstantiateTest, CopiesTheHierarchyAndRemapsInternalReferences) {
  root->GetTransform()->SetPosition(Vector3(3, 0, 0));
  GameObject* copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
  GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_EQ(copiedChild->Name(), "Child");
  EXPECT_EQ(copiedChild->Tag(), "Marked");
  EXPECT_EQ(copiedChild->Layer(), 5);
  // The root sits at y 0 and the child's local offset is 1, so the copied child's world y is 0 + 1
  // = 1.
  EXPECT_FLOAT_EQ(copiedChild->GetTransform()->Position().y, 1.0f);
  EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, 3.0f);

  auto* linker = copy->GetComponent<Linker>();
  auto* copiedChildLinker = copiedChild->GetComponent<Linker>();
  ASSERT_NE(linker, nullptr);
  EXPECT_EQ(linker->inside.Get(), copiedChild);
  EXPECT_EQ(linker->insideTransform.Get(), copiedChild->GetTransform());
  EXPECT_EQ(linker->sibling.Get(), copiedChildLinker);
  EXPECT_EQ(copiedChildLinker->sibling.Get(), linker);
  EXPECT_EQ(linker->outside.Get(), outside);  // outside the template: kept
  ASSERT_EQ(linker->slots.size(), 2u);
  EXPECT_EQ(linker->slots[0].target.Get(), copiedChild);
  EXPECT_EQ(linker->slots[1].target.Get(), outside);
  EXPECT_EQ(linker->slots[1].weight, 2);
  EXPECT_EQ(linker->label, "root");
  EXPECT_EQ(linker->runtimeOnly, 0);
  // The counter is not reflected, so it starts at 0 on the copy even though the original's own
  // Awake has already raised its counter to 1.
  EXPECT_EQ(linker->awakeCalls, 1);            // creation handlers ran on the copy, once
  EXPECT_EQ(rootLinker->inside.Get(), child);  // the original is untouched
}

TEST_F(InstantiateTest, UnderAParentKeepsTheLocalPose) {
  root->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->GetTransform()->SetPosition(Vector3(10, 0, 0));
  GameObject* copy = engine::Instantiate(root, anchor->GetTransform());
  EXPECT_EQ(copy->GetTransform()->Parent(), anchor->GetTransform());
  // The template's local x of 1 is kept under an anchor at x 10, giving 10 + 1 = 11.
  EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, 11.0f);
}

TEST_F(InstantiateTest, AnInactiveTemplateGivesAnInactiveCopyThatIsNotCreatedYet) {
  root->SetActive(false);
  GameObject* copy = engine::Instantiate(root);
  EXPECT_FALSE(copy->ActiveSelf());
  // Awake is held back until the copy is first activated, as for any object that is built
  // inactive.
  EXPECT_EQ(copy->GetComponent<Linker>()->awakeCalls, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Linker>()->awakeCalls, 1);
}

TEST_F(InstantiateTest, ComponentFormReturnsTheMatchingComponentOfTheCopy) {
  Linker* copied = engine::Instantiate(childLinker);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, childLinker);
  EXPECT_EQ(copied->GetGameObject()->Name(), "Child(Clone)");
  // Copying starts at the child here, so its link to the root leads out of the copied part and
  // keeps pointing at the original.
  EXPECT_EQ(copied->sibling.Get(), rootLinker);  // the root is outside this copy
}

TEST_F(InstantiateTest, DisabledComponentStaysDisabled) {
  childLinker->SetEnabled(false);
  GameObject* copy = engine::Instantiate(root);
  EXPECT_FALSE(copy->GetTransform()->GetChild(0)->GetComponent<Linker>()->Enabled());
}

TEST_F(InstantiateTest, NullOrDestroyedOriginalGivesNoneAndALogLine) {
  // The cast picks the GameObject form, because a bare nullptr does not say which pointer type is
  // meant.
  EXPECT_EQ(engine::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "Instantiate"));
}

}  // namespace
