/*
 * Checks the static helpers of EngineClassesExtension against a running engine: finding a
 * component in a given scene, destroying, instantiating from a resource path, resetting and
 * scaling transforms, and stretching a UI rectangle. Each test builds its own objects through the
 * engine fixture, calls a helper and reads the result back from the component, the transform or
 * the log. Several helpers are also given a null argument, which they have to put up with.
 */
#include "core/helpers/EngineClassesExtension.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using engine::Vector3;
using tapfit::EngineClassesExtension;

// An empty component type of this test's own, so a lookup by type finds only the objects a test
// has marked.
class EceMarker : public engine::Behaviour {
  REFLECT_DERIVED(EceMarker, engine::Behaviour)
};

class EngineClassesExtensionTest : public testsupport::EngineTest {
 protected:
  // A root object with a marker, created in `scene`.
  EceMarker* MarkerIn(Scene scene, const char* name) {
    SceneManager& scenes = SceneManager::Instance();
    // The new object lands in whichever scene is active, so `scene` is made active just for the
    // creation. Without putting the previous one back, later objects of the test would end up in
    // the wrong scene.
    const Scene previous = scenes.ActiveScene();
    scenes.SetActiveScene(scene);
    GameObject* object = GameObject::Create(name);
    scenes.SetActiveScene(previous);
    return object->AddComponent<EceMarker>();
  }

  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }
};

TEST_F(EngineClassesExtensionTest, GetRootComponentPrefersActiveObjectsOfTheScene) {
  SceneManager& scenes = SceneManager::Instance();
  const Scene main = scenes.ActiveScene();
  const Scene level = scenes.CreateScene("Level");
  EceMarker* inactive = MarkerIn(level, "inactive");
  // The inactive object is created first, so getting the other one shows that being active counts
  // for more than order.
  inactive->GetGameObject()->SetActive(false);
  EceMarker* active = MarkerIn(level, "active");

  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(level), active);
  // With no active candidate left the search falls back to inactive objects, and of these two it
  // gives the one created first.
  active->GetGameObject()->SetActive(false);
  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(level), inactive);

  // The markers of another scene never answer for this one.
  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(main), nullptr);
  EceMarker* inMain = MarkerIn(main, "main");
  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(main), inMain);
  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(level), inactive);
}

TEST_F(EngineClassesExtensionTest, GetRootComponentOfAnUnloadedSceneIsNone) {
  SceneManager& scenes = SceneManager::Instance();
  const Scene level = scenes.CreateScene("Level");
  MarkerIn(level, "marker");
  scenes.UnloadScene(level);
  // A marker in the active scene gives a search that ignored its scene argument something wrong to
  // find.
  MarkerIn(scenes.ActiveScene(), "elsewhere");

  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(level), nullptr);
  // A default-constructed Scene gives none as well; it does not stand for the active scene.
  EXPECT_EQ(EngineClassesExtension::GetRootComponent<EceMarker>(Scene()), nullptr);
}

TEST_F(EngineClassesExtensionTest, SafeDestroyDestroysAtTheEndOfTheFrameAndIgnoresNone) {
  // Held through a Ref because it turns false once the object is destroyed, where a raw pointer
  // would dangle. It is still true right after SafeDestroy, since the destruction waits for the
  // end of the frame that Step runs.
  engine::Ref<GameObject> object = GameObject::Create("object");
  EngineClassesExtension::SafeDestroy(object.Get());
  EngineClassesExtension::SafeDestroy(nullptr);
  EXPECT_TRUE(object);
  Step();
  EXPECT_FALSE(object);
}

// Templates cannot be put into the resource store from outside the engine yet, so only the missing
// resource is covered here.
TEST_F(EngineClassesExtensionTest, InstantiateOfAMissingResourceIsNoneAndLogged) {
  GameObject* parent = GameObject::Create("parent");
  EXPECT_EQ(EngineClassesExtension::Instantiate<GameObject>("Prefabs/Missing", parent->GetTransform()),
            nullptr);
  EXPECT_EQ(EngineClassesExtension::Instantiate<EceMarker>("Prefabs/Missing", nullptr), nullptr);
  // The message has to name the path in quotes, so that a missing resource can be traced from the
  // log.
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "\"Prefabs/Missing\""));
  // A failed call must not leave an empty child behind under the parent it was given.
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST_F(EngineClassesExtensionTest, InstantiateCopiesTheTemplateAtAResourcePath) {
  auto source = std::make_shared<engine::MemoryResourceSource>();
  // The source holds a function that builds the template, not a finished object; ownership of what
  // it builds passes to the caller as a pointer to the base type.
  source->Add("Prefabs/Marker", [] {
    std::unique_ptr<GameObject> made = GameObject::CreateDetached("Marker");
    made->AddComponent<EceMarker>();
    return std::unique_ptr<engine::Object>(std::move(made));
  });
  Engine().GetResources().AddSource(source);
  GameObject* parent = GameObject::Create("parent");

  GameObject* copy =
      EngineClassesExtension::Instantiate<GameObject>("Prefabs/Marker", parent->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
  // Asked for a component type, the helper returns the component on the new copy instead of the
  // GameObject. Each call makes its own copy, so the owner differs from the first one.
  EceMarker* marker = EngineClassesExtension::Instantiate<EceMarker>("Prefabs/Marker", nullptr);
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(marker->GetGameObject(), copy);
}

TEST_F(EngineClassesExtensionTest, ResetsUnderAMovedRotatedScaledParent) {
  GameObject* parent = GameObject::Create("parent");
  // With the parent moved, turned and scaled, local and world values differ, so a helper that
  // mixed up the two spaces would fail.
  parent->GetTransform()->SetPosition({5, 6, 7});
  parent->GetTransform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child");
  engine::Transform* t = child->GetTransform();
  t->SetParent(parent->GetTransform(), false);
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalRotation(engine::Quaternion::Euler({10, 20, 30}));
  t->SetLocalScale({3, 3, 3});

  EngineClassesExtension::LocalReset(t, 4);
  // The number passed in becomes the local z, while x and y go to zero.
  ExpectNear(t->LocalPosition(), {0, 0, 4});
  EXPECT_EQ(t->LocalRotation(), engine::Quaternion::Identity());
  EXPECT_EQ(t->LocalScale(), Vector3::One());

  // World values are reset here, so the local ones must make up for the parent: its scale of 2
  // calls for a local scale of 0.5, and its turn of 90 degrees about y has to be cancelled.
  EngineClassesExtension::GlobalReset(t, 9);
  ExpectNear(t->Position(), {0, 0, 9});
  // Measured as an angle with a tolerance, because undoing the parent's rotation can leave
  // rounding errors that an exact comparison would reject.
  EXPECT_NEAR(engine::Quaternion::Angle(t->Rotation(), engine::Quaternion::Identity()), 0.0f, 1e-2f);
  ExpectNear(t->LossyScale(), Vector3::One());

  EngineClassesExtension::LocalReset(nullptr, 0);
  EngineClassesExtension::GlobalReset(nullptr, 0);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "GlobalReset"));
}

// One row: the parent's scale, the world scale asked for, and the local scale the child must end
// up with.
struct GlobalScaleCase {
  Vector3 parentScale;
  Vector3 wanted;
  Vector3 expectedLocal;
};

// What a wanted scale of 2 gives on a zero axis. It still fits in a float, while 10 divided by the
// same smallest number does not and ends at kMax.
constexpr float kHuge2 = 2.0f / std::numeric_limits<float>::min();
constexpr float kMax = std::numeric_limits<float>::max();

TEST_F(EngineClassesExtensionTest, SetGlobalScaleDividesByTheParentWorldScale) {
  // The expected local scale is wanted divided by parent, axis by axis. The first row gives 1/2 =
  // 0.5, 1/4 = 0.25 and 1/0.5 = 2; in the second, 1/-2 = -0.5 shows that the sign is kept.
  const GlobalScaleCase cases[] = {
      {{2, 4, 0.5f}, {1, 1, 1}, {0.5f, 0.25f, 2}},
      {{-2, 1, 1}, {1, 3, 1}, {-0.5f, 3, 1}},
      // A zero axis is replaced by the smallest normal float, not divided by.
      {{4, 1, 0}, {2, 2, 2}, {0.5f, 2, kHuge2}},
      // Past the float range the result is clamped, never infinite.
      {{1, 0, 0}, {1, 10, -10}, {1, kMax, -kMax}},
  };
  for (const GlobalScaleCase& c : cases) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalScale(c.parentScale);
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    // Differs from every expected value, so an axis the helper failed to write would show.
    child->GetTransform()->SetLocalScale({7, 7, 7});

    EngineClassesExtension::SetGlobalScale(child->GetTransform(), c.wanted);

    const Vector3 local = child->GetTransform()->LocalScale();
    // The tolerance grows with the size of the numbers, which the huge values in the table need.
    EXPECT_FLOAT_EQ(local.x, c.expectedLocal.x);
    EXPECT_FLOAT_EQ(local.y, c.expectedLocal.y);
    EXPECT_FLOAT_EQ(local.z, c.expectedLocal.z);
  }
}

TEST_F(EngineClassesExtensionTest, FillParentStretchesAUIElementOverItsParent) {
  GameObject* canvas = GameObject::Create("Canvas", {&engine::TypeOf<engine::Canvas>()});
  GameObject* panel = GameObject::Create("Panel");
  panel->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  panelRect->SetSizeDelta({300, 200});
  GameObject* fill = GameObject::Create("Fill");
  fill->GetTransform()->SetParent(panel->GetTransform(), false);
  // Scale, anchors, pivot, size and position all start away from the filled state, so the values
  // checked below cannot be leftovers.
  fill->GetTransform()->SetLocalScale({2, 3, 4});
  auto* rect = fill->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.2f, 0.3f});
  rect->SetAnchorMax({0.4f, 0.5f});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({10, 20});
  rect->SetAnchoredPosition({5, 6});

  EngineClassesExtension::FillParent(fill->GetTransform());
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
  // With the anchors on the parent's corners, zero offsets put the element's own corners exactly
  // there too. The screen rectangles further down confirm it independently of the individual
  // settings.
  EXPECT_EQ(rect->OffsetMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->OffsetMax(), engine::Vector2(0, 0));
  EXPECT_EQ(fill->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_EQ(rect->ScreenRect(), panelRect->ScreenRect());

  // Only UI rectangles: a plain transform, and none, are left alone.
  GameObject* plain = GameObject::Create("Plain");
  plain->GetTransform()->SetLocalScale({2, 2, 2});
  EngineClassesExtension::FillParent(plain->GetTransform());
  EXPECT_EQ(plain->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  EngineClassesExtension::FillParent(nullptr);
}

}  // namespace
