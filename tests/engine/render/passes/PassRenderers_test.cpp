// What the passes after the scene's meshes draw, without a GPU: the canvases' order (the raycast's, so
// what is seen on top is what a touch hits) and their batching, the toasts' life and place, and the
// line renderers' ribbons with their gradient.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ToastQueue.h"
#include "engine/render/passes/CanvasRenderer.h"
#include "engine/render/passes/EffectsRenderer.h"
#include "engine/render/passes/OverlayRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInputModule.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Component;
using engine::GameObject;
using engine::Graphic;
using engine::Image;
using engine::Vector3;

// Builds small scenes in a test engine and checks what the render passes hand on for drawing:
// collected graphics, sprite batches and their vertices. The fixture sets the layers and a 1000 x
// 1000 screen, then installs the pass renderers. Its static helpers build canvases with graphics
// below them, and two readers look at the same scene from opposite sides, the canvas pass and the
// touch raycast, so their orders can be compared. A batch is filled by running frames, so the
// tests that read one call Step first. The gradient test at the end of the toast tests needs no
// engine.
class PassRenderersTest : public testsupport::EngineTest {
 protected:
  PassRenderersTest() {
    // Listed back to front: a name further along the list draws over those before it, whatever
    // their sorting orders. The expected orders below rest on this sequence.
    engine::SortingLayer::SetLayers({"Background", "Default", "Screens", "Popups"});
    // Two tests depend on this size: Hit touches (500, 500), the screen's centre, and the toast
    // test takes y below 250 as the bottom quarter.
    Engine().GetApplication().SetScreenSize(1000, 1000);
    Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
    engine::InstallPassRenderers(Engine());
  }

  static Canvas* RootCanvas(const char* name, const char* layer = "Default", int order = 0) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return canvas;
  }
  // Makes an Image unless another component type is named. The parent is set before the component
  // is added, so a graphic or nested canvas is already in its place in the hierarchy when it is
  // created.
  template <class T = Image>
  static T* Under(const Component& parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent.GetTransform(), false);
    return object->template AddComponent<T>();
  }
  // Returns the graphics' names in the order the canvas pass collects them, back to front.
  // Canvases are not graphics, so "Nested" below never turns up in an expected list.
  std::vector<std::string> DrawOrder() {
    std::vector<const Graphic*> graphics;
    Engine().Module<engine::CanvasRenderer>().CollectGraphics(graphics);
    std::vector<std::string> names;
    for (const Graphic* graphic : graphics)
      names.push_back(graphic->GetGameObject()->Name());
    return names;
  }
  // Touches the screen's centre. The order cases leave their rectangles at the default place, so
  // the images overlap there and the order alone decides which is hit. With no hit the word
  // "nothing" makes the failed comparison readable.
  static std::string Hit() {
    Graphic* hit = engine::UIInputModule::Instance().Raycast({500, 500});
    return hit ? hit->GetGameObject()->Name() : "nothing";
  }
  // Destroys at once rather than at the end of a frame, because the next case is built in the same
  // scene with no Step between.
  static void Clear() {
    for (GameObject* root : engine::SceneManager::Instance().ActiveScene().GetRootGameObjects())
      engine::DestroyImmediate(root);
  }
};

TEST_F(PassRenderersTest, CanvasesDrawByLayerThenOrderThenHierarchyAndTheLastDrawnIsWhatATouchHits) {
  struct Case {
    const char* name;
    // A function rather than a ready scene, so that each case's objects come into being only after
    // the case before has been cleared.
    std::function<void()> build;
    std::vector<std::string> expected;  // back to front
  };
  const Case cases[] = {
      {"a later layer over a higher order",
       [] {
         // Made first and with order 0 against 500, so neither a late creation nor a high order
         // can put the popup on top; its layer has to.
         Under(*RootCanvas("Popup", "Popups", 0), "PopupImage");
         Under(*RootCanvas("Screen", "Screens", 500), "ScreenImage");
       },
       {"ScreenImage", "PopupImage"}},
      {"within a layer the higher order on top, negative below zero",
       [] {
         // Created in an order that differs from the expected one, so hierarchy order cannot pass
         // for sorting order.
         Under(*RootCanvas("High", "Default", 200), "High");
         Under(*RootCanvas("Negative", "Default", -5), "Negative");
         Under(*RootCanvas("Zero"), "Zero");
       },
       {"Negative", "Zero", "High"}},
      {"within a canvas: parent, its child, then the later sibling",
       [] {
         // The walk goes depth first: First, then all below it, and only then Second.
         Canvas* canvas = RootCanvas("Canvas");
         Image* first = Under(*canvas, "First");
         Under(*first, "FirstChild");
         Under(*canvas, "Second");
       },
       {"First", "FirstChild", "Second"}},
      {"a nested canvas sorts with its root unless it overrides",
       [] {
         Canvas* root = RootCanvas("Root", "Screens", 0);
         auto* nested = Under<Canvas>(*root, "Nested");
         nested->SetOverrideSorting(true);
         nested->SetSortingLayerName("Background");
         Under(*nested, "Behind");
         Under(*root, "Front");
       },
       {"Behind", "Front"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    const std::vector<std::string> order = DrawOrder();
    EXPECT_EQ(order, c.expected);
    // The comparison above does not stop the test, and back() on an empty vector is undefined, so
    // the hit is checked only when something was collected.
    if (!order.empty()) {
      EXPECT_EQ(Hit(), order.back());
    }
    Clear();
  }
}

TEST_F(PassRenderersTest, TheCanvasBatchDrawsOnceForEachRunOfOneTexture) {
  Canvas* canvas = RootCanvas("Canvas");
  Under(*canvas, "Panel");
  Under(*canvas, "Bar");
  Under<engine::Text>(*canvas, "Label")->SetText("Hi");
  Under<engine::Text>(*canvas, "Other")->SetText("there");
  Under(*canvas, "Cover");  // back to plain colour: a third run
  GameObject::Create("Hidden")->AddComponent<Canvas>()->GetGameObject()->SetActive(false);

  auto& pipeline = Engine().Module<engine::RenderPipeline>();
  auto device = std::make_unique<engine::NullGraphicsDevice>();
  // Taken before the move, which empties the pointer but leaves the device at its address, so the
  // count can still be read once the pipeline holds it.
  engine::NullGraphicsDevice& null = *device;
  pipeline.SetDevice(std::move(device));
  Step();
  const engine::SpriteBatch& batch = Engine().Module<engine::CanvasRenderer>().Batch();
  // Panel and Bar share plain colour, Label and Other share the glyph texture, and Cover returns
  // to plain colour. It cannot join the first run, since it must draw over the text.
  ASSERT_EQ(batch.runs.size(), 3u);
  // A rectangle is two triangles, six vertices, so two of them give 12.
  EXPECT_EQ(batch.runs[0].count, 12u) << "two rectangles";
  EXPECT_NE(batch.runs[1].glyphs, nullptr);
  // "Hi" and "there" have 2 + 5 = 7 glyphs of six vertices each, doubled by the shadows: 84.
  EXPECT_EQ(batch.runs[1].count, 6u * 7 * 2) << "seven white glyphs and their shadows";
  EXPECT_EQ(batch.runs[2].count, 6u);
  EXPECT_EQ(null.SpriteRuns(), 3u);
}

TEST_F(PassRenderersTest, AToastShowsAtTheBottomForAboutTwoSeconds) {
  auto& toasts = Engine().Module<engine::ToastQueue>();
  toasts.Show("Saved");
  toasts.Show("");  // nothing to show
  const auto& overlay = Engine().Module<engine::OverlayRenderer>();
  // A step is 1/60 s: 114 / 60 = 1.9, and the 12 steps further down bring it to 126 / 60 = 2.1.
  // The two checks thus close in on two seconds from both sides.
  Step(114);  // 1.9 s
  ASSERT_EQ(toasts.Shown().size(), 1u);
  const engine::SpriteBatch& batch = overlay.Toasts();
  ASSERT_FALSE(batch.Empty());
  for (const engine::SpriteVertex& v : batch.vertices)
    EXPECT_LT(v.y, 250.0f) << "in the bottom quarter";
  Step(12);  // 2.1 s
  // The queue is checked at once but the overlay after one more frame, so the test does not depend
  // on which of the two is updated first within a frame.
  EXPECT_TRUE(toasts.Shown().empty());
  Step();
  EXPECT_TRUE(overlay.Toasts().Empty());
}

// No frame runs here: Show itself drops the oldest toast when the queue is full, and logs it. Four
// are shown and "two" is then in front, so exactly one has gone.
TEST_F(PassRenderersTest, MoreToastsThanFitPushTheOldestOut) {
  auto& toasts = Engine().Module<engine::ToastQueue>();
  for (const char* text : {"one", "two", "three", "four"})
    toasts.Show(text);
  ASSERT_EQ(toasts.Shown().size(), engine::ToastQueue::kMaxShown);
  EXPECT_EQ(toasts.Shown().front().text, "two");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "\"one\" gives way"));
}

TEST(GradientTest, EvaluatesBetweenSortedKeysAndTheEndColoursKeepTheMiddle) {
  engine::Gradient gradient;
  // The colour keys come out of time order on purpose. The single alpha key holds for the whole
  // range.
  gradient.SetKeys({{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}},
                   {{1.0f, 0.0f}});
  struct Case {
    float time;
    Color expected;
  };
  // Times outside 0 to 1 take the nearest end's colour. At 0.25 the time is halfway between red at
  // 0 and green at 0.5, which gives (0.5, 0.5, 0).
  const Case cases[] = {{-1, Color(1, 0, 0, 1)},
                        {0.25f, Color(0.5f, 0.5f, 0, 1)},
                        {0.5f, Color(0, 1, 0, 1)},
                        {0.75f, Color(0, 0.5f, 0.5f, 1)},
                        {2, Color(0, 0, 1, 1)}};
  for (const Case& c : cases)
    EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << c.time;
  EXPECT_EQ(engine::Gradient().Evaluate(0.5f), Color::White());

  engine::LineRenderer line;
  line.SetColorGradient(gradient);
  // Setting an end colour changes the key at that end: red at 0 turns black, blue at 1 turns
  // white, and green at 0.5 is untouched.
  line.SetStartColor(Color::Black());
  line.SetEndColor(Color::White());
  EXPECT_EQ(line.StartColor(), Color::Black());
  EXPECT_EQ(line.EndColor(), Color::White());
  EXPECT_EQ(line.ColorGradient().Evaluate(0.5f), Color(0, 1, 0, 1)) << "the middle key stays";
}

TEST_F(PassRenderersTest, ALineIsARibbonPerSegmentWithItsGradientAtItsEnds) {
  GameObject* camera = GameObject::Create("Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>();
  auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  // Three points make two segments of six vertices each, hence 12. The line runs along x, so its
  // width shows in y.
  line->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.0f);
  line->SetStartColor(Color::Red());
  line->SetEndColor(Color::Blue());
  Step();
  const engine::SpriteBatch& batch = Engine().Module<engine::EffectsRenderer>().Batch();
  ASSERT_EQ(batch.vertices.size(), 12u);
  EXPECT_EQ(batch.space, engine::SpriteSpace::World);
  const engine::SpriteVertex& start = batch.vertices[0];
  EXPECT_FLOAT_EQ(start.r, 1);
  EXPECT_NEAR(std::abs(start.y), 0.1f, 1e-4f) << "half the start width";
  // The second vertex of the second segment, which lies at the line's end. The index follows the
  // order in which a segment's corners are written and has to change with it.
  const engine::SpriteVertex& end = batch.vertices[6 + 1];
  EXPECT_FLOAT_EQ(end.b, 1);
  EXPECT_NEAR(end.y, 0, 1e-4f) << "no width at the end";
}

TEST_F(PassRenderersTest, ATextMeshLaysItsGlyphsInItsObjectsPlaneAboutItsAnchor) {
  GameObject* camera = GameObject::Create("Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>();
  GameObject* label = GameObject::Create("Label");
  label->GetTransform()->SetPosition({3, 2, 1});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->text = "AB";
  text->characterSize = 1;
  text->SetColor(Color::Red());
  Step();
  const engine::SpriteBatch& batch = Engine().Module<engine::EffectsRenderer>().Batch();
  ASSERT_EQ(batch.vertices.size(), 12u) << "two glyphs";
  // The bounds start inside out, so the first vertex replaces all four. The size check above
  // guarantees there is one.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (const engine::SpriteVertex& v : batch.vertices) {
    // The object stands at z = 1 and is not rotated, so a glyph lying in its plane keeps that
    // depth.
    EXPECT_FLOAT_EQ(v.z, 1);
    EXPECT_EQ(v.shape, static_cast<float>(engine::SpriteShape::Coverage));
    EXPECT_FLOAT_EQ(v.r, 1);
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  // Centred on the object, about a character size high.
  EXPECT_NEAR((left + right) * 0.5f, 3, 0.1f);
  EXPECT_NEAR((bottom + top) * 0.5f, 2, 0.15f);
  EXPECT_GT(top - bottom, 0.5f);
  EXPECT_LT(top - bottom, 1.1f);
}

}  // namespace
