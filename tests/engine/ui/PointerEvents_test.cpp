/*
 * Checks which object gets the pointer events of a finger or mouse gesture, in what order and with
 * what data. Recorders attached to images or canvases write each event as a line of text into the
 * fixture's log, and the tests compare whole logs or chosen lines. Gestures go in through the
 * engine's input state and are delivered by the event system that the fixture creates. The tests
 * also switch off or destroy the event system or a receiver in the middle of a gesture and check
 * that no pointer stays pressed.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/format/Format.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInputModule.h"
#include "support/EngineTest.h"

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::Graphic;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;
using Log = std::vector<std::string>;

// Writes every pointer event it gets as "<object> <event> <pointer> (x,y)".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // Has to be set before the first event arrives, since Write uses it unchecked; Listen does this
  // right after adding the component.
  Log* log = nullptr;
  std::function<void()> onDown;  // runs after the down is written

  void OnPointerDown(const PointerEventData& e) override {
    Write("down", e);
    // Nothing may follow this call, because the callback may destroy the very recorder it belongs
    // to.
    if (onDown) onDown();
  }
  // A canceled release arrives through the same handler as a normal one and is told apart by the
  // flag alone, so the log spells it out.
  void OnPointerUp(const PointerEventData& e) override { Write(e.canceled ? "up canceled" : "up", e); }
  void OnPointerClick(const PointerEventData& e) override { Write("click", e); }
  void OnBeginDrag(const PointerEventData& e) override { Write("beginDrag", e); }
  void OnDrag(const PointerEventData& e) override {
    Write("drag", e);
    // Extends the line that Write has just added, so it must come after it. The delta is the
    // movement since the pointer's previous position, not since the press.
    log->back() += engine::Format(" d({0},{1})", e.delta.x, e.delta.y);
  }
  void OnEndDrag(const PointerEventData& e) override { Write("endDrag", e); }

 private:
  void Write(const char* what, const PointerEventData& e) {
    log->push_back(
        engine::Format("{0} {1} {2} ({3},{4})", Name(), what, e.pointerId, e.position.x, e.position.y));
  }

  REFLECT_DERIVED(Recorder, engine::Behaviour)
};

// The two rectangles leave a gap from x 100 to 200, where a pointer is over neither of them.
constexpr Rect kLeft{0, 0, 100, 100};
constexpr Rect kRight{200, 0, 100, 100};

class PointerEventsTest : public testsupport::EngineTest {
 protected:
  // The base class is constructed before this initializer runs. Each test therefore starts with
  // one working event system.
  EventSystem* system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Log log;

  // A root canvas, one canvas unit per screen pixel.
  static GameObject* CanvasObject(const char* name, int sortingOrder = 0) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
  }
  // An image at `rect` in screen pixels, under `parent` or else on a canvas of its own.
  Graphic* Element(const char* name, Rect rect, int sortingOrder = 0, GameObject* parent = nullptr) {
    // The sorting order counts only for a canvas made here; with a given parent it is ignored and
    // that parent's canvas decides.
    if (!parent) parent = CanvasObject("Canvas", sortingOrder);
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform());
    auto* layout = object->AddComponent<engine::RectTransform>();
    layout->SetAnchorMin({0, 0});
    layout->SetAnchorMax({0, 0});
    layout->SetPivot({0, 0});
    layout->SetAnchoredPosition(rect.Position());
    layout->SetSizeDelta(rect.Size());
    return object->AddComponent<engine::Image>();
  }
  Recorder* Listen(Graphic* element) { return Listen(element->GetGameObject()); }
  // Works on objects without an image too, such as a canvas that should get the events of its
  // children.
  Recorder* Listen(GameObject* object) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->log = &log;
    return recorder;
  }
  Recorder* Receiver(const char* name, Rect rect, int sortingOrder = 0) {
    return Listen(Element(name, rect, sortingOrder));
  }

  engine::InputState& Input() { return Engine().GetInput(); }
  // Destroys the roots at once and not at the end of a frame, so the next case can build its scene
  // straight away without old elements under the pointer. The event system survives because the
  // tests keep a pointer to it.
  void ClearAllButTheEventSystem() {
    for (GameObject* root : engine::SceneManager::Instance().ActiveScene().GetRootGameObjects()) {
      if (root != system->GetGameObject()) engine::DestroyImmediate(root);
    }
  }
  std::size_t Pressed() { return engine::UIInputModule::Instance().PressedPointerCount(); }
};

TEST_F(PointerEventsTest, DragAndUpGoToThePressReceiverWhereverThePointerGoes) {
  Receiver("A", kLeft);
  Receiver("B", kRight);
  FingerDown(0, {10, 10});
  FingerMove(0, {15, 10});   // under the threshold: no event
  FingerMove(0, {30, 10});   // 20 px from the press
  FingerMove(0, {250, 10});  // over B
  FingerUp(0, {260, 10});
  // The first drag reports 30 - 15 = 15, because the small move to 15 had already updated the
  // position without an event. B gets nothing although the pointer ends over it. The release at
  // 260 adds no drag of its own, and up comes before endDrag.
  EXPECT_EQ(log, (Log{"A down 0 (10,10)", "A beginDrag 0 (30,10)", "A drag 0 (30,10) d(15,0)",
                      "A drag 0 (250,10) d(220,0)", "A up 0 (260,10)", "A endDrag 0 (260,10)"}));
  EXPECT_EQ(Pressed(), 0u);
}

TEST_F(PointerEventsTest, ClickOnlyWhenReleasedOverTheSameReceiverWithoutDragging) {
  struct Case {
    const char* name;
    Vector2 release;
    int threshold;
    Log expected;
  };
  // Two cases release off the receiver with a threshold of 1000, so their moves of 140 and 200
  // pixels are no drags and the click is missing only because of where the finger lifts. In the
  // last case the finger lifts inside A, but its 40 pixels pass the threshold of 10, and the drag
  // rules out the click.
  const Case cases[] = {
      {"inside", {12, 10}, 10, {"A down 0 (10,10)", "A up 0 (12,10)", "A click 0 (12,10)"}},
      {"outside every element", {150, 10}, 1000, {"A down 0 (10,10)", "A up 0 (150,10)"}},
      {"over another receiver", {210, 10}, 1000, {"A down 0 (10,10)", "A up 0 (210,10)"}},
      {"inside after a drag",
       {50, 10},
       10,
       {"A down 0 (10,10)", "A beginDrag 0 (50,10)", "A drag 0 (50,10) d(40,0)", "A up 0 (50,10)",
        "A endDrag 0 (50,10)"}},
  };
  Receiver("A", kLeft);
  Receiver("B", kRight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    system->dragThreshold = c.threshold;
    FingerDown(0, {10, 10});
    FingerMove(0, c.release);
    FingerUp(0, c.release);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(PointerEventsTest, DragBeginsAtTheThreshold) {
  struct Case {
    int threshold;
    float distance;
    bool begins;
  };
  // A drag begins once the distance reaches the threshold: 10 is enough for 10, and 9 is not. With
  // a threshold of zero or less, a move of one pixel is enough.
  const Case cases[] = {{10, 9, false}, {10, 10, true}, {30, 29, false},
                        {30, 30, true}, {0, 1, true},   {-5, 1, true}};
  Receiver("A", kLeft);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Format("threshold {0}, distance {1}", c.threshold, c.distance));
    log.clear();
    system->dragThreshold = c.threshold;
    FingerDown(0, {10, 10});
    FingerMove(0, {10, 10 + c.distance});
    // When the drag begins, the log holds down, beginDrag and drag; otherwise it holds the down
    // alone.
    EXPECT_EQ(log.size() == 3 && log[1].starts_with("A beginDrag"), c.begins);
    // Ends the gesture so that the next case starts with a fresh press. What it writes is cleared
    // there.
    FingerUp(0, {10, 10});
  }
}

TEST_F(PointerEventsTest, TheTopmostElementUnderThePointerTakesThePress) {
  struct Case {
    const char* name;
    std::function<void()> build;
    std::string expected;  // first event written, empty for none
  };
  const Rect wide{0, 0, 300, 300};
  const Case cases[] = {
      {"higher sorting order wins",
       [&] {
         // The higher canvas is created first, so creation order alone would have put the other
         // one on top.
         Receiver("High", wide, 1);
         Receiver("Low", wide, 0);
       },
       "High down 0 (50,50)"},
      {"equal order: the later canvas in the scene wins",
       [&] {
         Receiver("First", wide);
         Receiver("Second", wide);
       },
       "Second down 0 (50,50)"},
      {"not a raycast target: passes through",
       [&] {
         Receiver("Below", wide);
         Receiver("Glass", wide)->GetComponent<Graphic>()->SetRaycastTarget(false);
       },
       "Below down 0 (50,50)"},
      {"disabled element: passes through",
       [&] {
         Receiver("Below", wide);
         Receiver("Off", wide)->GetComponent<Graphic>()->SetEnabled(false);
       },
       "Below down 0 (50,50)"},
      {"an element without handlers blocks",
       [&] {
         // The panel's image takes the hit although nothing on it or on its canvas handles it. The
         // search goes up the parents and not on to elements lying underneath, so Below hears
         // nothing.
         Receiver("Below", wide);
         Element("Panel", wide);
       },
       ""},
      {"handlers are found up the parents",
       [&] {
         // The parent has a recorder but no image of its own: the child is hit, and the press goes
         // to the nearest handler above it.
         GameObject* parent = CanvasObject("Parent");
         Listen(parent);
         Element("Child", wide, 0, parent);
       },
       "Parent down 0 (50,50)"},
      {"a disabled handler is skipped",
       [&] {
         GameObject* parent = CanvasObject("Parent");
         Listen(parent);
         Listen(Element("Child", wide, 0, parent))->SetEnabled(false);
       },
       "Parent down 0 (50,50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.build();
    FingerTap(0, {50, 50});
    // A tap also writes an up and a click, so only the first line is compared. The check for an
    // empty log has to come first, as front needs at least one entry.
    EXPECT_EQ(log.empty() ? std::string() : log.front(), c.expected);
    ClearAllButTheEventSystem();
  }
}

TEST_F(PointerEventsTest, MouseButtonsArePointersOnDesktopOnly) {
  Receiver("A", kLeft);
  Input().SetMousePosition({10, 10});
  // Mouse buttons 0, 1 and 2 appear as pointers -1, -2 and -3, which keeps them apart from
  // fingers, numbered from 0. The left button is pressed at 10 and dragged 30 pixels, so it gets
  // no click. The other two go down at 40 and are released there, so both click.
  Input().PressMouseButton(0);
  Step();
  Input().SetMousePosition({40, 10});
  Input().PressMouseButton(1);
  Input().PressMouseButton(2);
  Step();
  Input().ReleaseMouseButton(0);
  Input().ReleaseMouseButton(1);
  Input().ReleaseMouseButton(2);
  Step();
  EXPECT_EQ(log, (Log{"A down -1 (10,10)", "A beginDrag -1 (40,10)", "A drag -1 (40,10) d(30,0)",
                      "A down -2 (40,10)", "A down -3 (40,10)", "A up -1 (40,10)", "A endDrag -1 (40,10)",
                      "A up -2 (40,10)", "A click -2 (40,10)", "A up -3 (40,10)", "A click -3 (40,10)"}));

  log.clear();
  // On Android the same mouse input writes nothing, while a finger still does.
  Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android);
  Input().PressMouseButton(0);
  Step();
  Input().ReleaseMouseButton(0);
  Step();
  EXPECT_TRUE(log.empty());
  FingerTap(0, {20, 20});
  EXPECT_EQ(log, (Log{"A down 0 (20,20)", "A up 0 (20,20)", "A click 0 (20,20)"}));
}

TEST_F(PointerEventsTest, NothingIsDeliveredWithoutAnActiveEventSystem) {
  struct Case {
    const char* name;
    std::function<void(EventSystem&)> off;
    std::function<void(EventSystem&)> on;
  };
  // Both ways of switching off leave no current event system, and both can be undone: the tap
  // after switching on writes its down, up and click again.
  const Case cases[] = {
      {"object inactive", [](EventSystem& s) { s.GetGameObject()->SetActive(false); },
       [](EventSystem& s) { s.GetGameObject()->SetActive(true); }},
      {"component disabled", [](EventSystem& s) { s.SetEnabled(false); },
       [](EventSystem& s) { s.SetEnabled(true); }},
  };
  Receiver("A", kLeft);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.off(*system);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    FingerTap(0, {10, 10});
    EXPECT_TRUE(log.empty());
    c.on(*system);
    FingerTap(0, {10, 10});
    EXPECT_EQ(log.size(), 3u);
  }
  // The last way to lose the event system is final, so it comes after the cases that still need
  // it. The pointer in system must not be used from here on.
  engine::DestroyImmediate(system->GetGameObject());
  log.clear();
  FingerTap(0, {10, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, SwitchingOffMidGestureReleasesAtOnceAndAHeldPointerWaitsForANewPress) {
  Receiver("A", kLeft);
  FingerDown(0, {10, 10});
  FingerMove(0, {40, 10});
  log.clear();
  system->GetGameObject()->SetActive(false);
  // These lines are written inside SetActive, with no step in between. The receiver gets a
  // canceled up and the end of its drag, so it is not left waiting for a release.
  EXPECT_EQ(log, (Log{"A up canceled 0 (40,10)", "A endDrag 0 (40,10)"}));
  EXPECT_EQ(Pressed(), 0u);

  log.clear();
  system->GetGameObject()->SetActive(true);
  // This finger is still down, but its press was already ended, so its move and release reach
  // nobody. The same finger works again from its next press.
  FingerMove(0, {60, 10});  // the finger that went down before the switch
  FingerUp(0, {60, 10});
  EXPECT_TRUE(log.empty());
  FingerTap(0, {10, 10});
  EXPECT_EQ(log.front(), "A down 0 (10,10)");
}

TEST_F(PointerEventsTest, ACancelledTouchReleasesWithoutClick) {
  Receiver("A", kLeft);
  FingerDown(0, {10, 10});
  // The cancel is only recorded in the input state and is handled by the step that follows. The
  // finger never left the receiver, yet there is no click.
  Input().TouchCancel(0);
  Step();
  EXPECT_EQ(log, (Log{"A down 0 (10,10)", "A up canceled 0 (10,10)"}));
}

TEST_F(PointerEventsTest, AReceiverDestroyedMidGestureGetsNothingMore) {
  struct Case {
    const char* name;
    bool insideItsOwnHandler;
  };
  for (const Case& c : {Case{"destroyed after the down", false}, Case{"destroyed in its own down", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    Recorder* below = Receiver("Below", kLeft, 0);
    Recorder* top = Receiver("Top", kLeft, 1);
    // Fetched while the recorder is alive, because top goes away together with its object.
    GameObject* topObject = top->GetGameObject();
    if (c.insideItsOwnHandler) top->onDown = [topObject] { engine::DestroyImmediate(topObject); };
    FingerDown(0, {10, 10});
    if (!c.insideItsOwnHandler) {
      // Destroy takes effect later, so the step is needed before the gesture goes on. The other
      // case destroys the object at once, while its own down is still being delivered.
      engine::Destroy(topObject);
      Step();
    }
    FingerMove(0, {50, 10});
    FingerUp(0, {50, 10});
    // The move of 40 pixels would have begun a drag, and Below is now the topmost element, but the
    // rest of the gesture is not passed on to it. The pointer no longer counts as pressed, and the
    // next tap reaches Below as usual.
    EXPECT_EQ(log, (Log{"Top down 0 (10,10)"}));
    EXPECT_EQ(Pressed(), 0u);
    FingerTap(0, {10, 10});
    EXPECT_EQ(log.back(), "Below click 0 (10,10)");
    engine::DestroyImmediate(below->GetGameObject());
  }
  // Counted once for both cases: losing a receiver in the middle of a gesture is handled without
  // logging an error.
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

}  // namespace
