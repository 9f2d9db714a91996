/*
 * Pins down how SceneObjectExtension walks object hierarchies: downwards to search for components
 * and to set layers, upwards to search ancestors, plus a get-or-add lookup with a cache held by
 * the caller. The searches differ in what counts: those over children and FindComponentInParent
 * accept inactive objects and the starting object, while GetComponentOnlyInParent skips both. The
 * tree tests build a small hierarchy with Child, switch part of it off in most cases and compare
 * the exact pointers found.
 */
#include "core/helpers/SceneObjectExtension.h"

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using tapfit::SceneObjectExtension;

class SoeMarker : public engine::Behaviour {
  REFLECT_DERIVED(SoeMarker, engine::Behaviour)
};

// Never attached to an object here, so every search for it must come back empty.
class SoeOther : public engine::Behaviour {
  REFLECT_DERIVED(SoeOther, engine::Behaviour)
};

class SceneObjectExtensionTest : public testsupport::EngineTest {
 protected:
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
};

// root
//   a (inactive, marker)
//     a1 (marker)
//   b (marker)
TEST_F(SceneObjectExtensionTest, ChildSearchesIncludeInactiveObjectsInPreOrder) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = Child(root, "a");
  GameObject* a1 = Child(a, "a1");
  GameObject* b = Child(root, "b");
  auto* onA = a->AddComponent<SoeMarker>();
  auto* onA1 = a1->AddComponent<SoeMarker>();
  auto* onB = b->AddComponent<SoeMarker>();
  // Also makes a1 inactive through its parent, so the searches meet both an object switched off
  // itself and one below it.
  a->SetActive(false);

  // The inactive a wins over the active b, because position in the walk decides and not the active
  // state.
  EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<SoeMarker>(root), onA);
  // The starting object is part of the search; b has no children.
  EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<SoeMarker>(b), onB);
  EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<SoeOther>(root), nullptr);
  EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<SoeMarker>(nullptr), nullptr);

  std::vector<SoeMarker*> found{nullptr};  // appends to what is already there
  SceneObjectExtension::FindComponentsInChildren(root, found);
  // The null put in beforehand stays in front, and a's whole subtree comes before its sibling b.
  EXPECT_EQ(found, (std::vector<SoeMarker*>{nullptr, onA, onA1, onB}));
  SceneObjectExtension::FindComponentsInChildren<SoeMarker>(nullptr, found);
  EXPECT_EQ(found.size(), 4u);
}

TEST_F(SceneObjectExtensionTest, FindComponentInParentLooksAtTheObjectFirstThenUpwards) {
  GameObject* top = GameObject::Create("top");
  GameObject* middle = Child(top, "middle");
  GameObject* leaf = Child(middle, "leaf");
  auto* onTop = top->AddComponent<SoeMarker>();
  auto* onMiddle = middle->AddComponent<SoeMarker>();
  middle->SetActive(false);

  EXPECT_EQ(SceneObjectExtension::FindComponentInParent<SoeMarker>(middle), onMiddle);
  // The leaf has no marker of its own, so the nearest ancestor answers. Middle is inactive and
  // still comes before top.
  EXPECT_EQ(SceneObjectExtension::FindComponentInParent<SoeMarker>(leaf), onMiddle);
  EXPECT_EQ(SceneObjectExtension::FindComponentInParent<SoeMarker>(top), onTop);
  EXPECT_EQ(SceneObjectExtension::FindComponentInParent<SoeMarker>(nullptr), nullptr);
}

// top (marker) / middle (inactive, marker) / leaf (marker): only top counts for leaf.
TEST_F(SceneObjectExtensionTest, GetComponentOnlyInParentSkipsItselfAndInactiveAncestors) {
  GameObject* top = GameObject::Create("top");
  GameObject* middle = Child(top, "middle");
  GameObject* leaf = Child(middle, "leaf");
  auto* onTop = top->AddComponent<SoeMarker>();
  middle->AddComponent<SoeMarker>();
  leaf->AddComponent<SoeMarker>();
  middle->SetActive(false);

  // Three markers lie on the way up: the leaf's own is skipped, middle is switched off, and so top
  // is the answer.
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<SoeMarker>(leaf), onTop);
  // The overload that takes the type at run time must agree with the template one.
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent(leaf, engine::TypeOf<SoeMarker>()), onTop);
  // By a base type, any derived component matches.
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent(leaf, engine::TypeOf<engine::Behaviour>()), onTop);

  // A root has no ancestors, and its own marker does not count.
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<SoeMarker>(top), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent(top, engine::TypeOf<SoeMarker>()), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<SoeOther>(leaf), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent(leaf, engine::TypeOf<SoeOther>()), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<SoeMarker>(nullptr), nullptr);
}

TEST_F(SceneObjectExtensionTest, GetRequiredComponentAddsOnceAndCaches) {
  GameObject* object = GameObject::Create("object");
  // Belongs to the caller; the helper fills it on the first call and reads it on later ones.
  engine::Ref<SoeMarker> cache;

  SoeMarker* added = SceneObjectExtension::GetRequiredComponent(object, cache);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(cache.Get(), added);
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(object, cache), added);
  std::vector<SoeMarker*> all;
  object->GetComponents(all);
  // The second call must not have added another marker; comparing the returned pointers alone
  // would not show a stray one.
  EXPECT_EQ(all.size(), 1u);

  // A cached component is returned without looking at the object.
  GameObject* other = GameObject::Create("other");
  // The cache wins over the object passed in, so a cache has to stay with one object: here the
  // call for "other" returns the component of "object".
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(other, cache), added);
  EXPECT_EQ(other->GetComponent<SoeMarker>(), nullptr);

  // A fresh cache takes the existing component; a destroyed one is replaced.
  engine::Ref<SoeMarker> fresh;
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(object, fresh), added);
  // Takes effect at once, so no step is needed before the cached reference reads as null and the
  // next call adds a new component.
  engine::DestroyImmediate(added);
  SoeMarker* replacement = SceneObjectExtension::GetRequiredComponent(object, cache);
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(object->GetComponent<SoeMarker>(), replacement);

  engine::Ref<SoeMarker> none;
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent<SoeMarker>(nullptr, none), nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "GetRequiredComponent"));
}

TEST_F(SceneObjectExtensionTest, SetLayerRecursivelyReachesEveryDescendant) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = Child(root, "a");
  GameObject* a1 = Child(a, "a1");
  GameObject* b = Child(root, "b");
  // An inactive branch must be reached like the rest.
  a->SetActive(false);
  GameObject* outside = GameObject::Create("outside");

  SceneObjectExtension::SetLayerRecursively(root, 5);

  for (GameObject* object : {root, a, a1, b})
    EXPECT_EQ(object->Layer(), 5) << object->Name();
  // Only descendants of the root change; an unrelated object keeps layer 0.
  EXPECT_EQ(outside->Layer(), 0);
  SceneObjectExtension::SetLayerRecursively(nullptr, 5);
}

TEST_F(SceneObjectExtensionTest, SetSortingLayerRecursivelyMovesEveryCanvasBelow) {
  // The names have to be set before NameToID can turn one into the id that the helper takes.
  engine::SortingLayer::SetLayers({"Default", "Screens", "Popups"});
  const int popups = engine::SortingLayer::NameToID("Popups");
  GameObject* root = GameObject::Create("root");
  GameObject* a = Child(root, "a");
  GameObject* a1 = Child(a, "a1");
  // Has no canvas itself; the walk must pass through it to reach the one on b.
  GameObject* plain = Child(root, "plain");
  GameObject* b = Child(plain, "b");
  a->SetActive(false);
  std::vector<engine::Canvas*> canvases;
  for (GameObject* object : {root, a1, b}) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    // Gives the canvases the orders 0, 1 and 2, matching their index, so the loop below can tell
    // whether each kept its own.
    canvas->SetSortingOrder(static_cast<int>(canvases.size()));
    canvases.push_back(canvas);
  }
  auto* outside = GameObject::Create("outside")->AddComponent<engine::Canvas>();

  SceneObjectExtension::SetSortingLayerRecursively(root, popups);
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    EXPECT_EQ(canvases[i]->SortingLayerName(), "Popups") << i;
    EXPECT_EQ(canvases[i]->SortingOrder(), static_cast<int>(i)) << i;  // no order given: kept
  }
  // Below a there is only the canvas on a1, at index 1. It takes both the layer and the order 40,
  // while the root's canvas above stays on Popups.
  SceneObjectExtension::SetSortingLayerRecursively(a, engine::SortingLayer::kDefaultId, 40);
  EXPECT_EQ(canvases[0]->SortingLayerName(), "Popups");
  EXPECT_EQ(canvases[1]->SortingLayerName(), "Default");
  EXPECT_EQ(canvases[1]->SortingOrder(), 40);
  EXPECT_EQ(outside->SortingLayerName(), "Default");
  EXPECT_EQ(outside->SortingOrder(), 0);
  SceneObjectExtension::SetSortingLayerRecursively(nullptr, popups, 1);
  // Neither the nested canvases nor the null root may cause a warning.
  EXPECT_EQ(LogSink().Count(engine::LogType::Warning), 0u);
}

}  // namespace
