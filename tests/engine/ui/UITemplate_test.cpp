// A screen template with every UI component, read from its file and instantiated: the fields arrive,
// references inside the template point into the copy, and the copy's button calls the copy's code.

#include <memory>
#include <string>

#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace ui_template_test {

using engine::GameObject;
using engine::LogType;
using engine::Rect;
using engine::Vector2;

// Stands in for a screen's own code. The templates name its methods as click targets, and the
// counter shows which instance a call reached.
class UtScreen : public engine::Behaviour {
 public:
  int restarts = 0;
  void Restart() { ++restarts; }
  // Destroys the object at once, while the click that called it is still being carried out.
  void Vanish() { engine::DestroyImmediate(GetGameObject()); }

  // Makes the type and the two methods reachable from template data by name. The data spells the
  // type with its namespace, so renaming either means changing the templates too.
  REFLECT_DERIVED(UtScreen, engine::Behaviour, METHOD(Restart), METHOD(Vanish))
};

// A "$ref" names an object inside the template, and an empty one means the root. "component" picks
// the component on that object; the second click call leaves it out and still has to reach the
// UtScreen on Label.
constexpr const char* kScreen = R"({
  "$type": "GameObject", "name": "TestScreen",
  "components": [
    {"$type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": {"$ref": "UICamera"},
     "sortingLayerName": "Popups", "sortingOrder": 7, "overrideSorting": true},
    {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [540, 960],
     "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 1},
    {"$type": "ui_template_test::UtScreen"}
  ],
  "children": [
    {"name": "UICamera", "components": [{"$type": "Camera", "orthographic": true}]},
    {"name": "Restart", "components": [
      {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "sizeDelta": [200, 60], "anchoredPosition": [0, 100]},
      {"$type": "Image", "color": [1, 0, 0, 0.5]},
      {"$type": "Button", "interactable": true, "onClickCalls": [
        {"target": {"$ref": "", "component": "ui_template_test::UtScreen"}, "methodName": "Restart"},
        {"target": {"$ref": "Label"}, "methodName": "Restart"}
      ]}
    ]},
    {"name": "Label", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]},
      {"$type": "Text", "text": "LEVEL 1", "fontSize": 48, "alignment": "MiddleCenter", "color": [0, 0, 0, 1],
       "raycastTarget": false},
      {"$type": "ui_template_test::UtScreen"}
    ]},
    {"name": "Picture", "components": [{"$type": "RawImage", "uvRect": [0, 0, 0.5, 1], "raycastTarget": false}]}
  ]
})";

class UITemplateTest : public testsupport::EngineTest {
 protected:
  // The data path and the source must be set before the first Load. The layers come first too,
  // since the template asks for "Popups" by name.
  void SetUp() override {
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    Engine().GetResources().AddSource(std::make_shared<engine::ResourceFiles>());
    engine::SortingLayer::SetLayers({"Default", "Screens", "Popups"});
  }
  // Load takes the same path without the extension: "Screens/Test.prefab" is loaded as
  // "Screens/Test".
  void WriteResource(const std::string& relative, std::string_view content) {
    folder.Write("assets/Resources/" + relative, content);
  }

  // As a member it exists before SetUp asks for its path and lasts until the test is over.
  testsupport::TempFolder folder;
};

TEST_F(UITemplateTest, AScreenTemplateReadsItsUIComponentsAndItsCopyPlaysOnItsOwn) {
  WriteResource("Screens/Test.prefab", kScreen);
  engine::Ref<GameObject> original = engine::Resources::Load<GameObject>("Screens/Test");
  // Stops the test on a failed load, because the pointer is used below.
  ASSERT_TRUE(original);
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);

  GameObject* copy = engine::Instantiate(original.Get());
  auto* canvas = copy->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
  // The reference was written against the template, so the copy must point at its own camera and
  // not at the original's.
  EXPECT_EQ(canvas->WorldCamera(), copy->GetTransform()->Find("UICamera")->GetComponent<engine::Camera>());
  EXPECT_EQ(canvas->SortingLayerName(), "Popups");
  // Popups is third in the list given in SetUp, hence id 2.
  EXPECT_EQ(canvas->SortingLayerID(), 2);
  EXPECT_EQ(canvas->SortingOrder(), 7);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);  // 1920 / 960

  GameObject* restart = copy->GetTransform()->Find("Restart")->GetGameObject();
  const auto* rect = restart->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->SizeDelta(), Vector2(200, 60));
  // At 2 pixels per unit the 200 x 60 button covers 400 x 120 pixels. Its pivot is the middle of
  // its lower edge, at x = 540 and y = 100 * 2, so the left edge is at 540 - 200 = 340.
  EXPECT_EQ(rect->ScreenRect(), Rect(340, 200, 400, 120));
  EXPECT_EQ(restart->GetComponent<engine::Image>()->GetColor(), engine::Color(1, 0, 0, 0.5f));

  const auto* label = copy->GetTransform()->Find("Label")->GetComponent<engine::Text>();
  EXPECT_EQ(label->GetText(), "LEVEL 1");
  EXPECT_EQ(label->FontSize(), 48);
  EXPECT_EQ(label->Alignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(label->RaycastTarget());
  // 80 units are 160 pixels below the top edge: 1920 - 160 = 1760.
  EXPECT_EQ(label->ScreenRect(), Rect(0, 1760, 1080, 160));
  EXPECT_EQ(copy->GetTransform()->Find("Picture")->GetComponent<engine::RawImage>()->UvRect(),
            Rect(0, 0, 0.5f, 1));

  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  // The middle of the button: 340 + 200 and 200 + 60.
  FingerTap(0, {540, 260});
  // One tap runs both calls from the data, each on the copy's own component. The loaded original
  // must stay at 0, or a second copy would start with changed state.
  EXPECT_EQ(copy->GetComponent<UtScreen>()->restarts, 1);
  EXPECT_EQ(copy->GetTransform()->Find("Label")->GetComponent<UtScreen>()->restarts, 1);
  EXPECT_EQ(original->GetComponent<UtScreen>()->restarts, 0);
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);
}

TEST_F(UITemplateTest, BrokenUIDataIsNamedAndDoesNotStopTheRest) {
  // Four things are wrong here: the layer name, the render mode, a target that does not exist and
  // a method that does not exist. The sorting order is correct and comes after the bad render
  // mode.
  WriteResource("Screens/Broken.prefab", R"({
    "$type": "GameObject", "name": "Broken",
    "components": [{"$type": "Canvas", "sortingLayerName": "Popup", "renderMode": "WorldSpace", "sortingOrder": 3}],
    "children": [{"name": "Button", "components": [
      {"$type": "Image"},
      {"$type": "Button", "onClickCalls": [{"target": {"$ref": "Nowhere"}, "methodName": "Restart"},
                                           {"target": {"$ref": ""}, "methodName": "NoSuchOperation"}]}]}]
  })");
  engine::Ref<GameObject> original = engine::Resources::Load<GameObject>("Screens/Broken");
  // The errors do not make the load fail; a template still comes back.
  ASSERT_TRUE(original);
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "renderMode"));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Nowhere"));

  GameObject* copy = engine::Instantiate(original.Get());
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "no sorting layer \"Popup\""));
  auto* canvas = copy->GetComponent<engine::Canvas>();
  // The value arrives although the field read before it was rejected.
  EXPECT_EQ(canvas->SortingOrder(), 3);
  EXPECT_EQ(canvas->SortingLayerID(), engine::SortingLayer::kDefaultId);

  auto* button = copy->GetTransform()->Find("Button")->GetComponent<engine::Button>();
  int clicks = 0;
  // A listener added in code, next to the two broken calls from the data. It must run in spite of
  // them.
  button->OnClick().Add(engine::Delegate<void()>([&clicks] { ++clicks; }));
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  // The button has no RectTransform and so fills the screen; the middle is as good as any other
  // point.
  FingerTap(0, {540, 960});
  EXPECT_EQ(clicks, 1);  // the broken calls are logged and skipped
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "NoSuchOperation has no receiver"));
  // The listener holds a reference to the local clicks, so it is removed before that variable goes
  // out of scope.
  button->OnClick().Clear();
}

TEST_F(UITemplateTest, ACallThatDestroysTheButtonEndsTheClickThere) {
  WriteResource("Screens/Vanishing.prefab", R"({
    "$type": "GameObject", "name": "Vanishing",
    "components": [{"$type": "Canvas"}, {"$type": "Image"}, {"$type": "ui_template_test::UtScreen"},
      {"$type": "Button", "onClickCalls": [
        {"target": {"$ref": "", "component": "ui_template_test::UtScreen"}, "methodName": "Vanish"},
        {"target": {"$ref": "", "component": "ui_template_test::UtScreen"}, "methodName": "Restart"}]}]
  })");
  // Held as a Ref and not as a plain pointer, because the object is destroyed during the tap and a
  // Ref can be tested afterwards.
  const engine::Ref<GameObject> copy =
      engine::Instantiate(engine::Resources::Load<GameObject>("Screens/Vanishing").Get());
  int clicks = 0;
  copy->GetComponent<engine::Button>()->OnClick().Add(engine::Delegate<void()>([&clicks] { ++clicks; }));
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  FingerTap(0, {540, 960});
  EXPECT_FALSE(copy);
  // Calls from the data run before listeners added in code. Vanish is the first of them, so
  // neither Restart nor this listener gets its turn.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

}  // namespace ui_template_test
