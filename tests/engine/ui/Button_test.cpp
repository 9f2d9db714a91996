/*
 * Drives a button with simulated fingers and mouse buttons and checks which presses become clicks
 * and which fall through to what lies beneath. The fixture puts a screen canvas at sorting order
 * 10 over a touch area whose recorder counts the presses it gets. Listeners write their names into
 * a shared log, so one comparison checks both who was called and in what order. The log is cleared
 * between gestures, while the press count runs on through a test.
 */
#include "engine/ui/Button.h"

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::Button;
using engine::Delegate;
using engine::GameObject;
using Log = std::vector<std::string>;

// A full-screen receiver below the button, as the game's touch area lies below the screens.
class BelowRecorder : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }

  REFLECT_DERIVED(BelowRecorder, engine::Behaviour)
};

class ButtonTest : public testsupport::EngineTest {
 protected:
  // The event system has to exist before any pointer event can be delivered. With anchors and
  // pivot at zero, the button covers x 100 to 300 and y 100 to 200, so kOnButton lies inside it
  // and kOffButton hits just the touch area.
  ButtonTest() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* touchArea = GameObject::Create("TouchArea");
    touchArea->AddComponent<engine::Canvas>();
    touchArea->AddComponent<engine::Image>();
    below = touchArea->AddComponent<BelowRecorder>();

    auto* screen = GameObject::Create("Screen")->AddComponent<engine::Canvas>();
    screen->SetSortingOrder(10);
    GameObject* object = GameObject::Create("Restart");
    object->GetTransform()->SetParent(screen->GetTransform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({100, 100});
    rect->SetSizeDelta({200, 100});
    object->AddComponent<engine::Image>();
    button = object->AddComponent<Button>();
  }

  Delegate<void()> Listener(const char* name) {
    return Delegate<void()>([this, name] { log.push_back(name); });
  }

  static constexpr engine::Vector2 kOnButton{150, 150};
  static constexpr engine::Vector2 kOffButton{500, 500};
  Button* button = nullptr;
  BelowRecorder* below = nullptr;
  Log log;
};

TEST_F(ButtonTest, ListenersAddedAndRemovedHearClicksFromThePointer) {
  const Delegate<void()> first = Listener("first");
  button->OnClick().Add(first);
  button->OnClick().Add(Listener("second"));
  FingerTap(0, kOnButton);
  EXPECT_EQ(log, (Log{"first", "second"}));
  EXPECT_EQ(below->downs, 0);  // the button took the press

  log.clear();
  // Removal works with the same delegate object that was added, which is why the first listener is
  // kept in a variable.
  button->OnClick().Remove(first);
  FingerTap(0, kOnButton);
  EXPECT_EQ(log, Log{"second"});

  log.clear();
  FingerTap(0, kOffButton);
  FingerDown(0, kOnButton);
  EXPECT_TRUE(button->IsPressed());
  FingerMove(0, kOffButton);  // released elsewhere: no click
  FingerUp(0, kOffButton);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_TRUE(log.empty());
  // The one press counted is the earlier tap at kOffButton. Sliding off the button and lifting
  // there gives the touch area no press of its own.
  EXPECT_EQ(below->downs, 1);
}

TEST_F(ButtonTest, OnlyTheLeftMouseButtonClicks) {
  button->OnClick().Add(Listener("click"));
  engine::InputState& input = Engine().GetInput();
  input.SetMousePosition(kOnButton);
  // The left button, 0, comes last, so the single logged click also shows that buttons 1 and 2
  // left it working.
  for (int mouseButton : {1, 2, 0}) {
    input.PressMouseButton(mouseButton);
    Step();
    input.ReleaseMouseButton(mouseButton);
    Step();
  }
  EXPECT_EQ(log, Log{"click"});
}

TEST_F(ButtonTest, AButtonThatCannotClickStillTakesThePress) {
  struct Case {
    const char* name;
    void (*off)(Button&);
    void (*on)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.SetInteractable(false); },
       [](Button& b) { b.SetInteractable(true); }},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, [](Button& b) { b.SetEnabled(true); }},
  };
  button->OnClick().Add(Listener("click"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.off(*button);
    FingerTap(0, kOnButton);
    EXPECT_TRUE(log.empty());
    // The count stays 0 through both cases: a button that is switched off still shields the touch
    // area.
    EXPECT_EQ(below->downs, 0);
    c.on(*button);
    FingerTap(0, kOnButton);
    EXPECT_EQ(log, Log{"click"});
  }
}

}  // namespace
