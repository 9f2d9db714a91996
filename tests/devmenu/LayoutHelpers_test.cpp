// The layout helpers: a 2D box collider that keeps to its UI rectangle (and hit tests that match it), and
// the handle that moves a panel's lower anchor to the finger's height.

#include <gtest/gtest.h>

#include "devmenu/layout/AnchorResizeHandle.h"
#include "devmenu/layout/Box2dColliderScaler.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Checks two layout components on a bare canvas built in code, with no menu assets. Box makes a UI
// rectangle with a collider and a scaler, and the tests compare the collider with that rectangle,
// first as created and then after size changes followed by a Step. The last test drags a handle
// with a finger and reads the anchors of the panel it controls. The screen is fixed at 1080 x
// 1920, so the expected sizes and anchor fractions can be worked out by hand.
class LayoutHelpersTest : public testsupport::EngineTest {
 protected:
  LayoutHelpersTest() {
    Engine().GetApplication().SetScreenSize(1080, 1920);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // A 200 x 100 rectangle anchored at the screen's lower-left corner plus `at`, with a collider and a scaler.
  engine::RectTransform* Box(Vector2 pivot, Vector2 at) {
    GameObject* object = GameObject::Create("Box");
    object->GetTransform()->SetParent(canvas->GetTransform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({200, 100});
    object->AddComponent<engine::BoxCollider2D>();
    // Added last, when the rectangle has its final size and the collider exists: the scaler fits
    // the collider on being added, and the first test relies on that by reading the size without a
    // Step.
    object->AddComponent<tapfit::Box2dColliderScaler>();
    return rect;
  }

  GameObject* canvas;
};

TEST_F(LayoutHelpersTest, TheColliderTakesTheRectanglesSizeAndCentreInItsOwnSpace) {
  struct Case {
    Vector2 pivot;
    Vector2 offset;
  };
  // The offset runs from the pivot to the rectangle's centre, (0.5 - pivot) x size. Pivot (1, 1)
  // with size 200 x 100 gives (-100, -50).
  const Case cases[] = {{{0, 0}, {100, 50}}, {{0.5f, 0.5f}, {0, 0}}, {{1, 1}, {-100, -50}}};
  for (const Case& c : cases) {
    engine::RectTransform* rect = Box(c.pivot, {300, 300});
    const auto* collider = rect->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(collider->Size(), Vector2(200, 100));
    EXPECT_EQ(collider->Offset(), c.offset);
    // Hit tests agree with the rectangle on screen, edges included.
    const engine::Rect onScreen = rect->ScreenRect();
    EXPECT_TRUE(collider->OverlapScreenPoint(onScreen.Center()));
    EXPECT_TRUE(collider->OverlapScreenPoint({onScreen.x, onScreen.y}));
    EXPECT_FALSE(collider->OverlapScreenPoint({onScreen.x - 1, onScreen.Center().y}));
    EXPECT_FALSE(collider->OverlapScreenPoint({onScreen.Center().x, onScreen.y + onScreen.height + 1}));
  }
}

TEST_F(LayoutHelpersTest, AChangedRectangleSizeRefitsTheColliderInTheNextLayoutPass) {
  engine::RectTransform* rect = Box({0, 0}, {0, 0});
  rect->SetSizeDelta({400, 60});
  EXPECT_EQ(rect->GetComponent<engine::BoxCollider2D>()->Size(), Vector2(200, 100)) << "not before the pass";
  Step();
  EXPECT_EQ(rect->GetComponent<engine::BoxCollider2D>()->Size(), Vector2(400, 60));
  EXPECT_EQ(rect->GetComponent<engine::BoxCollider2D>()->Offset(), Vector2(200, 30));

  // A size that comes from the anchors follows the screen.
  rect->SetAnchorMax({0.5f, 0});
  // With the anchors apart, the size delta is added to the span between them. Zero in x leaves the
  // span alone: half of 1080 is 540, and half of 720 is 360 after the screen changes.
  rect->SetSizeDelta({0, 60});
  Step();
  EXPECT_EQ(rect->GetComponent<engine::BoxCollider2D>()->Size(), Vector2(540, 60));
  Engine().GetApplication().SetScreenSize(720, 1280);
  Step();
  EXPECT_EQ(rect->GetComponent<engine::BoxCollider2D>()->Size(), Vector2(360, 60));
}

TEST_F(LayoutHelpersTest, DraggingTheHandleMovesThePanelsLowerAnchorToTheFingersHeight) {
  GameObject* panel = GameObject::Create("Panel");
  panel->GetTransform()->SetParent(canvas->GetTransform());
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  // Distinct values in all four places, so a change to anything but the lower anchor's height
  // would show.
  panelRect->SetAnchorMin({0.1f, 0.2f});
  panelRect->SetAnchorMax({0.9f, 0.95f});
  GameObject* handle = GameObject::Create("Handle");
  handle->GetTransform()->SetParent(canvas->GetTransform());
  auto* handleRect = handle->AddComponent<engine::RectTransform>();
  handleRect->SetAnchorMin({0, 0});
  handleRect->SetAnchorMax({0, 0});
  handleRect->SetPivot({0, 0});
  handleRect->SetSizeDelta({200, 200});
  // The image gives the handle something for the press to hit.
  handle->AddComponent<engine::Image>();
  handle->AddComponent<tapfit::AnchorResizeHandle>()->RectTransform = panelRect;

  FingerDown(0, {100, 100});
  // The drag goes on far from where the press landed. The new anchor is the finger's height over
  // the screen's, 960 / 1920 = 0.5.
  FingerMove(0, {100, 960});
  EXPECT_EQ(panelRect->AnchorMin(), Vector2(0.1f, 0.5f));
  // The finger also moves sideways here, which must leave the anchor's x at 0.1.
  FingerMove(0, {130, 0});
  FingerUp(0, {130, 0});
  EXPECT_EQ(panelRect->AnchorMin(), Vector2(0.1f, 0.0f));
  EXPECT_EQ(panelRect->AnchorMax(), Vector2(0.9f, 0.95f));
}

}  // namespace
