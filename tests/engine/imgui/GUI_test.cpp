/*
 * Runs the immediate-mode GUI through whole engine frames and checks what it draws and when its
 * button reports a press. A test queues mouse or touch reports on the input state and calls
 * Frame(); the step runs the panel's OnGUI, which calls the stored draw function. By default that
 * draws one button and notes the frame number when the call returns true. Tests then compare those
 * numbers, or read the draw commands left by the last pass.
 */
#include "engine/imgui/GUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/imgui/GUIState.h"
#include "engine/input/InputState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::GUI;
using engine::GUIControlKind;
using engine::Rect;
using engine::Vector2;

// Draws what the test asks for in each GUI pass and keeps the frames in which its button was pressed.
class GUIPanel final : public engine::Behaviour {
 public:
  std::function<void()> draw;

 protected:
  void OnGUI() override {
    if (draw) draw();
  }

  REFLECT_DERIVED(GUIPanel, engine::Behaviour)
};

// A 1080 x 1920 screen; the button covers x 100..300 and y 100..200 from the top, which is y 1720..1820
// from the bottom, where pointer positions count from.
constexpr Rect kButton{100, 100, 200, 100};
// Counted from the top this is 1920 - 1770 = 150, halfway down the button.
constexpr Vector2 kInside{150, 1770};
// This is 1920 - 1500 = 420 from the top, below the button; x stays the same, so only the height
// decides.
constexpr Vector2 kOutside{150, 1500};

class GUITest : public testsupport::EngineTest {
 protected:
  GUITest() {
    panel = engine::GameObject::Create("Panel")->AddComponent<GUIPanel>();
    // The lambda reads the fixture's counter while the pass runs, so each entry is the number of
    // the frame that reported the press.
    panel->draw = [this] {
      if (GUI::Button(kButton, "Go")) presses.push_back(frame);
    };
  }

  void Frame() {
    // Counted before the step, because the pass inside Step() stores this number: the first frame
    // is 1.
    ++frame;
    Step();
  }

  engine::InputState& Input() { return Engine().GetInput(); }
  std::span<const engine::GUIDrawCommand> Drawn() { return Engine().GetGUI().Commands(); }

  GUIPanel* panel;
  std::vector<int> presses;
  int frame = 0;
};

TEST_F(GUITest, RecordsEachPassesControlsInOrderWithTheStyleInEffect) {
  panel->draw = [] {
    GUI::Label({0, 0, 50, 20}, "score");
    GUI::Skin().button.fontSize = 42;
    GUI::Button(kButton, "Go");
  };
  Frame();
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Drawn()[0].kind, GUIControlKind::Label);
  EXPECT_EQ(Drawn()[0].text, "score");
  EXPECT_EQ(Drawn()[0].position, (Rect{0, 0, 50, 20}));
  EXPECT_EQ(Drawn()[0].fontSize, 0);
  EXPECT_EQ(Drawn()[1].kind, GUIControlKind::Button);
  EXPECT_EQ(Drawn()[1].text, "Go");
  EXPECT_EQ(Drawn()[1].fontSize, 42);

  // A pass draws only what it drew: nothing once the panel is off.
  panel->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(GUITest, AMousePressCountsInTheFrameOfTheReleaseWhenItWentDownAndUpInside) {
  struct Case {
    const char* name;
    Vector2 down;
    Vector2 up;
    bool pressed;
  };
  // In the last row the press is at 1920 - 1820 = 100 from the top and x 100, exactly the corner,
  // and the release at 199 and x 299, one short of the far edges.
  const Case cases[] = {
      {"down and up inside", kInside, kInside, true},
      {"up outside", kInside, kOutside, false},
      {"down outside", kOutside, kInside, false},
      {"on the top edge, counted from the top", {100, 1820}, {299, 1721}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one panel and one running frame counter, so old presses are dropped and the
    // expected frame is taken relative to downFrame.
    presses.clear();
    Input().SetMousePosition(c.down);
    Input().PressMouseButton(0);
    Frame();
    const int downFrame = frame;
    Input().SetMousePosition(c.up);
    Frame();
    Input().ReleaseMouseButton(0);
    Frame();
    // With the press in frame n and the move in n + 1, the release falls in n + 2; this further
    // frame would reveal a press reported twice.
    Frame();
    EXPECT_EQ(presses, c.pressed ? std::vector<int>{downFrame + 2} : std::vector<int>{});
  }
}

TEST_F(GUITest, TheFirstFingerPressesButACancelledTouchDoesNot) {
  Input().TouchDown(3, kInside);
  Frame();
  Input().TouchUp(3, kInside);
  Frame();
  EXPECT_EQ(presses, std::vector<int>{2});

  Input().TouchDown(4, kInside);
  Frame();
  Input().TouchCancel(4);
  Frame();
  // After the cancel the same finger id starts again outside, so its release inside must not
  // complete the press that was cancelled.
  Input().TouchDown(4, kOutside);
  Frame();
  Input().TouchUp(4, kInside);
  Frame();
  EXPECT_EQ(presses, std::vector<int>{2});
}

TEST_F(GUITest, OnAMobilePlatformTheMouseIsLeftOut) {
  Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android);
  Input().SetMousePosition(kInside);
  Input().PressMouseButton(0);
  Frame();
  Input().ReleaseMouseButton(0);
  Frame();
  EXPECT_TRUE(presses.empty());
}

TEST_F(GUITest, OutsideAPassNothingIsDrawnAndTheCallIsLogged) {
  Frame();
  EXPECT_FALSE(GUI::Button(kButton, "Go"));
  GUI::Label(kButton, "late");
  EXPECT_EQ(Drawn().size(), 1u);  // the pass's own button only
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "GUI.Button was called outside a GUI pass"));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "GUI.Label was called outside a GUI pass"));
}

}  // namespace
