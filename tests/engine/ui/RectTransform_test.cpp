/*
 * Checks how anchors, pivot, size and position become pixel rectangles, and how a scaler sets the
 * number of pixels per canvas unit. The fixture supplies one canvas object; the tests hang
 * elements under it, set layout values and read LocalRect or ScreenRect straight afterwards, with
 * no layout step in between. Screen rectangles are measured from the lower-left corner with y
 * growing upwards. LocalRect is in the element's own units, measured from its pivot and not
 * affected by scale.
 */
#include "engine/ui/RectTransform.h"

#include <string>

#include "engine/app/ApplicationState.h"
#include "engine/format/Format.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::GameObject;
using engine::LogType;
using engine::Rect;
using engine::RectTransform;
using engine::ScaleMode;
using engine::ScreenMatchMode;
using engine::Vector2;

// Two rectangles count as equal when their four numbers print alike, and a failure shows the
// numbers themselves.
std::string Text(const Rect& r) {
  return engine::Format("({0}, {1}, {2}, {3})", r.x, r.y, r.width, r.height);
}

// The default screen is 1080 x 1920 pixels; a canvas without a scaler has one unit per pixel.
class RectTransformTest : public testsupport::EngineTest {
 protected:
  // The initializer runs after the EngineTest base is constructed, and each test gets its own
  // fixture object, so no test sees another's canvas.
  GameObject* canvasObject = GameObject::Create("Canvas", {&engine::TypeOf<Canvas>()});

  // Anchors and pivot are left at their defaults, which are the centre; the Panel further down
  // relies on that.
  static RectTransform* Element(GameObject* parent, const char* name = "Element") {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectangleInTheCanvas) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;
  };
  // The size is the span between the anchors plus the size delta, and the pivot sits at the
  // matching point of that span plus the anchored position. In the stretched case the size is 1080
  // - 40 by 1920 - 60, the pivot lands at (540 - 10, 960 - 10) = (530, 950), and the lower-left
  // corner is (530 - 520, 950 - 930) = (10, 20).
  const Case cases[] = {
      {"centred, fixed size",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {0, 0},
       {490, 935, 100, 50}},
      {"pivot at its corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {540, 960, 100, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20, 200, 100}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -20}, {970, 1800, 100, 100}},
      {"stretched, inset by the size delta",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-40, -60},
       {-10, -10},
       {10, 20, 1040, 1860}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}, {0, 1770, 1080, 150}},
      {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 1920}},
      {"fill from 0.1 to 0.5 of the width",
       {0.1f, 0.25f},
       {0.5f, 0.75f},
       {0, 0},
       {0, 0},
       {0, 0},
       {108, 480, 432, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Elements of earlier cases stay in the canvas; siblings have no influence on each other's
    // rectangle.
    RectTransform* rect = Element(canvasObject);
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(Text(rect->ScreenRect()), Text(c.expected));
    const Rect local = rect->LocalRect();
    // The pivot is the origin of the local rectangle. The centred case gives (-50, -25, 100, 50).
    EXPECT_EQ(Text(local), Text(Rect(-Vector2::Scale(c.expected.Size(), c.pivot), c.expected.Size())));
  }
}

TEST_F(RectTransformTest, SettingAnOffsetMovesOneCornerOnly) {
  RectTransform* rect = Element(canvasObject);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.25f, 0.75f});
  rect->SetSizeDelta({0, 0});
  // The upper-right corner stays at (1080, 1920) although the pivot is off centre, so the size
  // shrinks to 1070 x 1900. Position and size delta both have to change for that.
  rect->SetOffsetMin({10, 20});
  EXPECT_EQ(Text(rect->ScreenRect()), Text({10, 20, 1070, 1900}));
  rect->SetOffsetMax({-30, -40});
  EXPECT_EQ(Text(rect->ScreenRect()), Text({10, 20, 1040, 1860}));
  EXPECT_EQ(rect->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(rect->OffsetMax(), Vector2(-30, -40));
  // The size delta is the upper offset minus the lower one: (-30 - 10, -40 - 20).
  EXPECT_EQ(rect->SizeDelta(), Vector2(-40, -60));
  // The same corners with another pivot: the offsets stay, the anchored position follows the pivot.
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  EXPECT_EQ(Text(rect->ScreenRect()), Text({10, 20, 1040, 1860}));
  // The anchored position lies between the two offsets in the proportion of the pivot. Halfway
  // between (10, 20) and (-30, -40) is (-10, -10).
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ParentsPlaceAndScaleTheirChildrenAndTheTransformMovesTheRectangle) {
  RectTransform* panel = Element(canvasObject, "Panel");
  panel->SetSizeDelta({400, 400});
  panel->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  panel->GetTransform()->SetLocalPosition({100, 0, 5});  // on top of the anchored position; z is not used
  RectTransform* inner = Element(panel->GetGameObject(), "Inner");
  inner->SetAnchorMin({0, 0});
  inner->SetAnchorMax({1, 1});
  inner->SetOffsetMin({10, 10});
  inner->SetOffsetMax({-10, -10});

  // The pivot is at (540 + 100, 960). The 400 units are halved by the scale to 200 pixels, 100 to
  // each side of it.
  EXPECT_EQ(Text(panel->ScreenRect()), Text({540, 860, 200, 200}));
  // The panel's 400 units less 10 on each side are 380; the panel's scale does not show in local
  // units.
  EXPECT_EQ(Text(inner->LocalRect()), Text({-190, -190, 380, 380}));
  // The inset is scaled too: 540 + 10 * 0.5 = 545, and 380 * 0.5 = 190.
  EXPECT_EQ(Text(inner->ScreenRect()), Text({545, 865, 190, 190}));

  // An object without a RectTransform fills its parent; so does a graphic on the canvas's own object.
  GameObject* plain = GameObject::Create("Plain");
  plain->GetTransform()->SetParent(inner->GetTransform(), false);
  EXPECT_EQ(Text(plain->AddComponent<engine::Image>()->ScreenRect()), Text({545, 865, 190, 190}));
  EXPECT_EQ(Text(canvasObject->AddComponent<engine::Image>()->ScreenRect()), Text({0, 0, 1080, 1920}));

  // Scale 0 (a cell before it grows) covers no pixel; a negative scale mirrors about the pivot.
  panel->GetTransform()->SetLocalScale({0, 0, 1});
  // The point is the panel's pivot, where the rectangle collapses, so even that one point must not
  // count as inside.
  EXPECT_FALSE(inner->ScreenRect().Contains({640, 960}));
  panel->GetTransform()->SetLocalScale({-0.5f, 0.5f, 1});
  // The pivot is in the centre, so the mirrored rectangle covers the same pixels. Its width must
  // come out as 200, not -200.
  EXPECT_EQ(Text(panel->ScreenRect()), Text({540, 860, 200, 200}));
}

TEST_F(RectTransformTest, OutsideAnActiveCanvasThereIsNoScreenRectangle) {
  RectTransform* loose = Element(GameObject::Create("NoCanvas"));
  EXPECT_EQ(Text(loose->ScreenRect()), Text({}));
  EXPECT_EQ(loose->GetCanvas(), nullptr);

  RectTransform* inside = Element(canvasObject);
  EXPECT_EQ(inside->GetCanvas(), canvasObject->GetComponent<Canvas>());
  // A disabled canvas counts as no canvas: the element loses both its rectangle and its GetCanvas
  // result, although it has not moved in the hierarchy.
  canvasObject->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Text(inside->ScreenRect()), Text({}));
  EXPECT_EQ(inside->GetCanvas(), nullptr);
}

TEST_F(RectTransformTest, TheScalerFitsTheReferenceLayoutToTheScreen) {
  struct Case {
    const char* name;
    int width, height;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    float expected;
  };
  // The reference resolution stays at its default of 1080 x 1920. At 1080 x 2400 the width ratio
  // is 1 and the height ratio 1.25; Expand takes the smaller and Shrink the larger. A match value
  // blends them on a logarithmic scale, so halfway is the square root of 1 * 1.25 = 1.118034,
  // where a plain average would give 1.125.
  const Case cases[] = {
      {"the reference screen", 1080, 1920, ScaleMode::ScaleWithScreenSize,
       ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {"half the size", 540, 960, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
       0.5f},
      {"taller, matching width", 1080, 2400, ScaleMode::ScaleWithScreenSize,
       ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {"taller, matching height", 1080, 2400, ScaleMode::ScaleWithScreenSize,
       ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
      {"taller, halfway", 1080, 2400, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
       0.5f, 1.118034f},
      {"match beyond 1 clamps", 1080, 2400, ScaleMode::ScaleWithScreenSize,
       ScreenMatchMode::MatchWidthOrHeight, 3, 1.25f},
      {"taller, expand", 1080, 2400, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1},
      {"taller, shrink", 1080, 2400, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.25f},
      {"constant pixel size", 720, 1280, ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0,
       2},
  };
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  // Counts in ConstantPixelSize mode alone. The other cases would be off by this factor if it
  // leaked into them.
  scaler->scaleFactor = 2;
  auto* canvas = canvasObject->GetComponent<Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().GetApplication().SetScreenSize(c.width, c.height);
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    // The canvas is asked right after the screen and the settings change, so its factor has to
    // follow the current values. The tolerance is for the root in the halfway case.
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f);
  }

  // A 150-unit top bar authored for 1080 x 1920 keeps its share of a 540 x 960 screen.
  Engine().GetApplication().SetScreenSize(540, 960);
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // The match value is still 0 from the last case, but both ratios are 0.5 here, so it makes no
  // difference.
  RectTransform* bar = Element(canvasObject);
  bar->SetAnchorMin({0, 1});
  bar->SetAnchorMax({1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, 150});
  EXPECT_EQ(canvas->CanvasSize(), Vector2(1080, 1920));
  // 150 units at 0.5 pixels each are 75 pixels, hanging from the top edge: 960 - 75 = 885.
  EXPECT_EQ(Text(bar->ScreenRect()), Text({0, 885, 540, 75}));
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);
}

TEST_F(RectTransformTest, AScalerWithoutUsableSettingsKeepsOnePixelPerUnitAndSaysSo) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  auto* canvas = canvasObject->GetComponent<Canvas>();
  scaler->scaleFactor = 0;
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // A zero width cannot serve as a divisor for the screen width, so this setting falls back to 1
  // as the zero factor did.
  scaler->referenceResolution = {0, 1920};
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  // Two different bad settings and three queries still add up to one warning.
  EXPECT_EQ(LogSink().Count(LogType::Warning), 1u);  // once per scaler, not once per layout
}

}  // namespace
