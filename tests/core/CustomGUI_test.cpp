/*
 * Drives the debug overlay switch with simulated input and checks when the overlay turns on and
 * off. Mouse, touch and key states are written into the engine's input, Step runs the frames in
 * which the switch reads them, and the result is seen only through the OnDebugGUI event, which the
 * fixture counts. The overlay toggles on five quick taps in a corner rectangle, on four fingers on
 * a phone, or on the right mouse button on the desktop. Input takes effect at the next Step, so
 * each press and each release needs a frame of its own.
 */
#include "core/debug/CustomGUI.h"

#include "engine/app/ApplicationState.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using tapfit::CustomGUI;

// Reads the input the way game code does, after the switch has had its frame call.
class InputProbe : public engine::Behaviour {
 public:
  bool sawSpace = false;

 protected:
  void Update() override { sawSpace = engine::Input::GetKey(KeyCode::Space); }

  REFLECT_DERIVED(InputProbe, engine::Behaviour)
};

// The default screen is 1080 x 1920; the tap rectangle is its lower-left quarter: x 0..540, y 0..960.
constexpr Vector2 kInside{100, 100};
constexpr Vector2 kOnEdge{540, 960};
constexpr Vector2 kOutside{541, 100};

class CustomGUITest : public testsupport::EngineTest {
 protected:
  explicit CustomGUITest(engine::EngineOptions options = {}) : EngineTest(options) {
    CustomGUI::OnDebugGUI.Add([this] { ++guiRaises; });
  }

  // Editor data is in place before the creation handler runs, as for an object from the scene.
  CustomGUI* AddSwitch(bool shouldStopTouches = false) {
    GameObject* object = GameObject::Create("DebugSwitch");
    object->SetActive(false);
    auto* gui = object->AddComponent<CustomGUI>();
    gui->shouldStopTouches = shouldStopTouches;
    gui->clicksRectMinRelativePosition = Vector2(0, 0);
    gui->clicksRectMaxRelativePosition = Vector2(0.5f, 0.5f);
    object->SetActive(true);
    return gui;
  }
  void OnPhone() { Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android); }
  engine::InputState& Input() { return Engine().GetInput(); }

  // A press frame and a release frame; with `fingers`, that many touches land together.
  void Tap(Vector2 at, int fingers = 0) {
    if (fingers == 0) {
      Input().SetMousePosition(at);
      Input().PressMouseButton(0);
      Step();
      Input().ReleaseMouseButton(0);
    } else {
      for (int f = 0; f < fingers; ++f)
        Input().TouchDown(f, at);
      Step();
      for (int f = 0; f < fingers; ++f)
        Input().TouchUp(f, at);
    }
    Step();
  }
  void Taps(int count, Vector2 at = kInside) {
    for (int i = 0; i < count; ++i)
      Tap(at);
  }
  // Whether the overlay is on: a frame without input raises OnDebugGUI exactly then.
  bool OverlayOn() {
    // Clearing the counter first drops raises from earlier frames. The check itself runs a frame,
    // so it moves the clock on and lets held buttons or fingers be seen once more.
    guiRaises = 0;
    Step();
    return guiRaises > 0;
  }

  int guiRaises = 0;
};

// The single tap after the toggle is the first of a new series. Four more make five, and the
// overlay turns off again.
TEST_F(CustomGUITest, FiveTapsToggleAndANewSeriesIsNeededForTheNext) {
  AddSwitch();
  Taps(4);
  EXPECT_FALSE(OverlayOn());
  Taps(1);
  EXPECT_TRUE(OverlayOn());
  Taps(1);  // the toggle emptied the buffer
  EXPECT_TRUE(OverlayOn());
  Taps(4);
  EXPECT_FALSE(OverlayOn());
}

TEST_F(CustomGUITest, FiveTapsSpreadOverTwoAndAHalfSecondsDoNotToggle) {
  AddSwitch();
  for (int i = 0; i < 5; ++i) {
    // A tap takes two frames, so the wait is shortened by two and the taps start 0.625 s apart.
    // Four such gaps put the fifth tap 2.5 s after the first.
    if (i > 0) Step(1, 0.625f - 2 * kFrame);
    Tap(kInside);
  }
  EXPECT_FALSE(OverlayOn());
}

// The outside taps add nothing, so eight taps leave the count at four and the fifth one on the
// edge toggles.
TEST_F(CustomGUITest, TapsCountOnTheRectangleEdgeButNotOutside) {
  AddSwitch();
  Taps(4, kOutside);
  Taps(4, kOnEdge);
  EXPECT_FALSE(OverlayOn());
  Taps(1, kOnEdge);
  EXPECT_TRUE(OverlayOn());
}

// Four taps with two fingers count as four. Counted by finger they would be eight, and the overlay
// would already be on.
TEST_F(CustomGUITest, OnAPhoneTouchesLandingTogetherAreOneTap) {
  OnPhone();
  AddSwitch();
  for (int i = 0; i < 4; ++i)
    Tap(kInside, 2);
  EXPECT_FALSE(OverlayOn());
  Tap(kInside, 1);
  EXPECT_TRUE(OverlayOn());
}

// The touches land outside the tap rectangle, so the tap series plays no part. One landing gives
// one toggle however long it is held, lifting the fingers changes nothing, and the next landing
// turns the overlay off.
TEST_F(CustomGUITest, FourFingersToggleOnceWhileHeld) {
  OnPhone();
  AddSwitch();
  for (int f = 0; f < 4; ++f)
    Input().TouchDown(f, Vector2(900, 1800));
  Step();
  Step(10);
  EXPECT_TRUE(OverlayOn());
  for (int f = 0; f < 4; ++f)
    Input().TouchUp(f, Vector2(900, 1800));
  Step(2);
  EXPECT_TRUE(OverlayOn());
  for (int f = 0; f < 4; ++f)
    Input().TouchDown(f, Vector2(900, 1800));
  Step();
  EXPECT_FALSE(OverlayOn());
}

TEST_F(CustomGUITest, RightMouseButtonTogglesOnTheDesktopOnly) {
  AddSwitch();
  Input().PressMouseButton(1);
  Step();
  EXPECT_TRUE(OverlayOn());
  Input().ReleaseMouseButton(1);
  // The release needs its own frame, otherwise the next press would not be seen as a new one.
  Step();
  Input().PressMouseButton(1);
  Step();
  EXPECT_FALSE(OverlayOn());
}

TEST_F(CustomGUITest, RightMouseButtonDoesNothingOnAPhone) {
  OnPhone();
  AddSwitch();
  Input().PressMouseButton(1);
  Step();
  EXPECT_FALSE(OverlayOn());
}

// Space stays held throughout, so the probe losing sight of it comes from the overlay and not from
// a key release.
TEST_F(CustomGUITest, StopTouchesHidesInputFromGameCodeWhileTheOverlayIsOn) {
  AddSwitch(true);
  auto* probe = GameObject::Create("Game")->AddComponent<InputProbe>();
  Input().PressKey(KeyCode::Space);
  Step();
  EXPECT_TRUE(probe->sawSpace);
  Input().PressMouseButton(1);
  Step();
  EXPECT_FALSE(probe->sawSpace);
  EXPECT_TRUE(OverlayOn());
  EXPECT_FALSE(probe->sawSpace);
}

class ReleaseCustomGUITest : public CustomGUITest {
 protected:
  ReleaseCustomGUITest() : CustomGUITest(ReleaseBuild()) {}
};

TEST_F(ReleaseCustomGUITest, ReleaseBuildRemovesTheSwitchAtCreation) {
  CustomGUI* gui = AddSwitch();
  // The raw pointer must not be used once the next frame has destroyed the component. The Ref is
  // taken while it is still alive and reads as empty afterwards.
  engine::Ref<CustomGUI> ref(gui);
  EXPECT_FALSE(gui->Enabled());
  Step();
  EXPECT_FALSE(ref);
  Input().PressMouseButton(1);
  Step();
  EXPECT_FALSE(OverlayOn());
}

}  // namespace
