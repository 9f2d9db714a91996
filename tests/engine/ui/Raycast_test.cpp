/*
 * Builds small scenes of overlapping canvases and checks which graphic a pointer at one fixed
 * screen point reaches. The deciding rules are the canvas's sorting layer, then its sorting order,
 * then the place in the hierarchy, where whatever comes later lies on top. The first test runs a
 * table of scenes through one fixture, so it has to empty the scene between cases, while the layer
 * table set up by the constructor stays the same throughout. The second test swaps that table
 * under canvases that already exist.
 */
#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInputModule.h"
#include "support/EngineTest.h"

namespace {

using engine::Canvas;
using engine::Component;
using engine::GameObject;
using engine::Graphic;
using engine::Image;

// Every graphic here fills the screen (no RectTransform), so only the sorting rules decide the hit.
class RaycastTest : public testsupport::EngineTest {
 protected:
  // The list runs from bottom to top, so Popups lies over Screens. It must be set before a canvas
  // is given a layer, because an unknown name falls back to Default with a warning.
  RaycastTest() { engine::SortingLayer::SetLayers({"Background", "Default", "Screens", "Popups"}); }

  // The canvas starts at the root of the scene. Cases that need a nested one move it under another
  // canvas afterwards, so its own layer and order are already set by then.
  static Canvas* RootCanvas(const char* name, const char* layer = "Default", int order = 0) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return canvas;
  }
  // Takes any component as the parent, so the image it returns can be the parent of the next one.
  // New objects go behind their existing siblings, which makes the order of calls the order in the
  // hierarchy.
  static Image* ImageUnder(const Component& parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent.GetTransform(), false);
    return object->AddComponent<Image>();
  }
  // A miss comes back as a null graphic and is turned into "nothing", so it can stand in the table
  // like any other result.
  static std::string Hit() {
    Graphic* hit = engine::UIInputModule::Instance().Raycast({500, 500});
    return hit ? hit->GetGameObject()->Name() : "nothing";
  }
  void Clear() {
    // Destroying the roots at once takes their children along; a canvas left over from one case
    // could otherwise win the hit in the next.
    for (GameObject* root : engine::SceneManager::Instance().ActiveScene().GetRootGameObjects())
      engine::DestroyImmediate(root);
  }
};

TEST_F(RaycastTest, LayerThenOrderThenHierarchyPickTheTopmostGraphic) {
  struct Case {
    const char* name;
    // The builders capture nothing and still reach RootCanvas and ImageUnder, because both are
    // static.
    std::function<void()> build;
    std::string expected;
  };
  const Case cases[] = {
      {"a later layer beats a higher order",
       [] {
         // The expected winner is created first here and in the next two cases. If layer or order
         // were ignored, the later canvas would win and the case would fail.
         ImageUnder(*RootCanvas("Popup", "Popups", 0), "PopupImage");
         ImageUnder(*RootCanvas("Screen", "Screens", 500), "ScreenImage");
       },
       "PopupImage"},
      {"within a layer the higher order",
       [] {
         ImageUnder(*RootCanvas("High", "Screens", 200), "HighImage");
         ImageUnder(*RootCanvas("Low", "Screens", 100), "LowImage");
       },
       "HighImage"},
      {"negative orders sort below zero",
       [] {
         ImageUnder(*RootCanvas("Zero"), "ZeroImage");
         ImageUnder(*RootCanvas("Negative", "Default", -5), "NegativeImage");
       },
       "ZeroImage"},
      {"within a canvas the later sibling",
       [] {
         Canvas* canvas = RootCanvas("Canvas");
         ImageUnder(*canvas, "First");
         ImageUnder(*canvas, "Second");
       },
       "Second"},
      {"a moved sibling takes its new place",
       [] {
         Canvas* canvas = RootCanvas("Canvas");
         ImageUnder(*canvas, "First");
         // The order becomes Second, First, so First is now the later sibling.
         ImageUnder(*canvas, "Second")->GetTransform()->SetAsFirstSibling();
       },
       "First"},
      {"a child lies over its parent, and a later sibling over both",
       [] {
         Canvas* canvas = RootCanvas("Canvas");
         Image* parent = ImageUnder(*canvas, "Parent");
         ImageUnder(*parent, "Child");
         // Walking the tree gives Parent, Child, Uncle, and the last one visited is on top.
         ImageUnder(*canvas, "Uncle");
       },
       "Uncle"},
      {"a deeper child",
       [] {
         Image* parent = ImageUnder(*RootCanvas("Canvas"), "Parent");
         ImageUnder(*ImageUnder(*parent, "Child"), "Grandchild");
       },
       "Grandchild"},
      {"equal sorting: the later canvas in the scene",
       [] {
         ImageUnder(*RootCanvas("A"), "AImage");
         ImageUnder(*RootCanvas("B"), "BImage");
       },
       "BImage"},
      {"a nested canvas sorts with its parent canvas",
       [] {
         ImageUnder(*RootCanvas("Middle", "Default", 10), "MiddleImage");
         // The 50 has no effect once this canvas is nested: it sorts with Outer at 0, which is
         // below Middle at 10.
         Canvas* nested = RootCanvas("Nested", "Default", 50);
         nested->GetTransform()->SetParent(RootCanvas("Outer")->GetTransform(), false);
         ImageUnder(*nested, "NestedImage");
       },
       "MiddleImage"},
      {"unless it overrides the sorting",
       [] {
         ImageUnder(*RootCanvas("Middle", "Default", 10), "MiddleImage");
         Canvas* nested = RootCanvas("Nested", "Default", 50);
         // With the override its own 50 counts again and beats the 10 of Middle.
         nested->SetOverrideSorting(true);
         nested->GetTransform()->SetParent(RootCanvas("Outer")->GetTransform(), false);
         ImageUnder(*nested, "NestedImage");
       },
       "NestedImage"},
      {"a graphic that is no raycast target lets the pointer through",
       [] {
         ImageUnder(*RootCanvas("Below"), "BelowImage");
         ImageUnder(*RootCanvas("Glass", "Popups"), "GlassImage")->SetRaycastTarget(false);
       },
       "BelowImage"},
      {"text is a graphic too",
       [] {
         ImageUnder(*RootCanvas("Below"), "BelowImage");
         GameObject* label = GameObject::Create("Label");
         label->GetTransform()->SetParent(RootCanvas("Top", "Popups")->GetTransform(), false);
         label->AddComponent<engine::Text>();
       },
       "Label"},
      {"a disabled canvas hides its graphics from pointers",
       [] {
         ImageUnder(*RootCanvas("Below"), "BelowImage");
         Canvas* off = RootCanvas("Off", "Popups");
         ImageUnder(*off, "OffImage");
         off->SetEnabled(false);
       },
       "BelowImage"},
      {"so does a disabled nested canvas",
       [] {
         ImageUnder(*RootCanvas("Below"), "BelowImage");
         Canvas* nested = RootCanvas("Nested");
         // Outer stays enabled on the top layer, yet the image does not fall through to it: the
         // disabled canvas in between is enough to hide the image.
         nested->GetTransform()->SetParent(RootCanvas("Outer", "Popups")->GetTransform(), false);
         ImageUnder(*nested, "NestedImage");
         nested->SetEnabled(false);
       },
       "BelowImage"},
      {"a graphic under no canvas is never hit", [] { GameObject::Create("Loose")->AddComponent<Image>(); },
       "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    // An EXPECT lets the loop go on after a mismatch, so Clear still runs and the remaining cases
    // are checked.
    EXPECT_EQ(Hit(), c.expected);
    Clear();
  }
  // A mistyped layer name in a case would show up here, since it logs a warning.
  EXPECT_EQ(LogSink().Count(engine::LogType::Warning), 0u);
}

TEST_F(RaycastTest, ReorderingTheLayerTableReordersTheCanvases) {
  ImageUnder(*RootCanvas("Popup", "Popups"), "PopupImage");
  ImageUnder(*RootCanvas("Screen", "Screens"), "ScreenImage");
  EXPECT_EQ(Hit(), "PopupImage");
  // Popups drops from place 3 to 0 and Screens is now last, so on top. The canvases are not
  // touched between the two hits, so the order has to be looked up in the current table.
  engine::SortingLayer::SetLayers({"Popups", "Default", "Screens"});
  EXPECT_EQ(Hit(), "ScreenImage");
}

}  // namespace
