/*
 * Checks how the visual controller runs a show or hide pass over its cells, and how a single cell
 * behaves as a state machine with poses. The controller starts each cell after that cell's own
 * delay and calls back once when the last has finished; the cells animate through tweens that
 * advance only as the test steps frames. The fixture supplies cells, controllers, counting
 * callbacks and a frame counter, with 60 frames to the second. Later tests drive cells directly,
 * through their calls, durations, activation and the poses of the scale, offset and opacity kinds.
 */
#include "gui/GuiVisualController.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "gui/AnimatedCell.h"
#include "gui/OffsetCell.h"
#include "gui/OpacityCell.h"
#include "gui/ScaleCell.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using tapfit::GuiVisualController;
using tapfit::ScaleCell;
using tapfit::ShowingState;

class VisualControllerTest : public testsupport::EngineTest {
 protected:
  VisualControllerTest() { GameObject::Create("Scheduler")->AddComponent<tapfit::Scheduler>(); }

  // Scale cells are the default because their pose is easy to read: a local scale of zero is
  // hidden and one is shown.
  template <class Cell = ScaleCell>
  Cell& NewCell(const char* name = "Cell") {
    return *GameObject::Create(name)->AddComponent<Cell>();
  }
  // The entries are brace-initialised in this order: hide delay, hide duration, cell, show delay,
  // show duration. In {0, 0.3f, &cell, 0.5f, 0.3f} the show therefore starts after 0.5 s.
  GuiVisualController& NewController(const std::vector<GuiVisualController::ShowInfo>& items) {
    auto* controller = GameObject::Create("Controller")->AddComponent<GuiVisualController>();
    controller->items = items;
    return *controller;
  }
  // A callback that counts its calls into `count`.
  static GuiVisualController::Callback Counter(int& count) {
    // The counter is captured by reference, so the integer must live until the last frame that
    // could call back.
    return [&count] { ++count; };
  }
  // Steps until `done` holds (at most `limit` frames) and returns how many frames that took.
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before the first step, so one that already holds gives 0. On a
    // timeout the result is the limit, 600 frames or ten seconds, which the callers' frame checks
    // then reject.
    int frames = 0;
    while (!done() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
};

// No frame is stepped, so both callbacks must come from inside the calls themselves.
TEST_F(VisualControllerTest, WithoutCellsBothPassesCallBackAtOnce) {
  GuiVisualController& controller = NewController({});
  int showed = 0;
  int hided = 0;
  controller.Show(false, Counter(showed));
  controller.Hide(false, Counter(hided));
  EXPECT_EQ(showed, 1);
  EXPECT_EQ(hided, 1);
}

// Three cells of 0.3 s starting 0, 0.2 and 0.5 s after the pass: one callback, when the last is done
// at about 0.8 s (48 frames), not when the first two are.
class PassTimingTest : public VisualControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PassTimingTest, CallsBackOnceWhenTheLastDelayedCellHasFinished) {
  const bool showing = GetParam();
  std::vector<GuiVisualController::ShowInfo> items;
  std::vector<ScaleCell*> cells;
  for (float delay : {0.0f, 0.2f, 0.5f}) {
    cells.push_back(&NewCell());
    // A hide pass starts from cells that are already shown; the immediate Show puts them there
    // without using a frame.
    if (!showing) cells.back()->Show(true, nullptr);
    // The delay and duration are the same for both directions, so the frame counts below hold for
    // Show and for Hide.
    items.push_back({delay, 0.3f, cells.back(), delay, 0.3f});
  }
  GuiVisualController& controller = NewController(items);
  int calls = 0;
  if (showing)
    controller.Show(false, Counter(calls));
  else
    controller.Hide(false, Counter(calls));

  const ShowingState end = showing ? ShowingState::Showed : ShowingState::Hided;
  // The second cell ends at 0.2 + 0.3 = 0.5 s, about frame 30. The first has ended by then, around
  // frame 18, so the callback must still be waiting for the third.
  const int firstTwo = FramesUntil([&] { return cells[1]->CurrentState() == end; });
  EXPECT_NEAR(firstTwo, 30, 2);
  EXPECT_EQ(calls, 0);
  // The second count starts where the first stopped, so the two are added to get the frames since
  // the pass began.
  const int all = firstTwo + FramesUntil([&] { return calls > 0; });
  EXPECT_NEAR(all, 48, 2);
  EXPECT_EQ(cells[2]->CurrentState(), end);
  // Another second of frames would reveal a callback that runs twice.
  Step(60);
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Passes, PassTimingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Show" : "Hide"; });

// The immediate flag removes the animation but not the delay, so the callback comes after 0.5 s,
// about 30 frames, and not after 0.8 s.
TEST_F(VisualControllerTest, AnImmediatePassStillWaitsForEachCellsDelay) {
  ScaleCell& cell = NewCell();
  GuiVisualController& controller = NewController({{0, 0.3f, &cell, 0.5f, 0.3f}});
  int calls = 0;
  controller.Show(true, Counter(calls));
  // The cell has not been told to show yet, so it is still in its initial state.
  EXPECT_EQ(cell.CurrentState(), ShowingState::None);
  const int frames = FramesUntil([&] { return calls > 0; });
  EXPECT_NEAR(frames, 30, 1);
  // It jumped: shown in the frame its delay ended, with no tween.
  EXPECT_EQ(cell.GetTransform()->LocalScale(), Vector3::One());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(VisualControllerTest, AZeroDurationCellIsShownAndReportsBeforeShowReturns) {
  ScaleCell& cell = NewCell();
  // Starting from the hidden pose makes the final scale of one proof that the pass moved the cell.
  cell.Hide(true, nullptr);
  int calls = 0;
  // The pass is not immediate; the zero delay and zero duration alone make it finish inside the
  // call, with no frame stepped.
  NewController({{0, 0, &cell, 0, 0}}).Show(false, Counter(calls));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cell.CurrentState(), ShowingState::Showed);
  EXPECT_EQ(cell.GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(VisualControllerTest, AnEntryWithoutACellIsLoggedAndLeftOut) {
  ScaleCell& cell = NewCell();
  // The empty entry comes first, so the test also shows that the pass goes on to the entries after
  // it.
  GuiVisualController& controller = NewController({{0, 0, nullptr, 0, 0}, {0, 0, &cell, 0, 0.1f}});
  int calls = 0;
  controller.Show(false, Counter(calls));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "items[0] has no animated cell"));
  // The remaining cell needs 0.1 s, about 6 frames. A pass that also waited for the empty entry
  // would never call back.
  Step(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(VisualControllerTest, AnEarlierPassFinishingLateEndsTheCurrentOneOnce) {
  ScaleCell& fast = NewCell("Fast");
  ScaleCell& slow = NewCell("Slow");
  GuiVisualController& controller = NewController({{0, 0, &fast, 0, 0.2f}, {0, 0, &slow, 0, 0.5f}});
  int first = 0;
  int second = 0;
  controller.Show(false, Counter(first));
  // The cells finish about 12 and 30 frames after the first pass began, so after 3 frames both are
  // still showing.
  Step(3);
  // Both cells are on their way in, so this pass's calls are ignored; the first pass's finishes take
  // its cells off, and its callback runs once.
  controller.Show(false, Counter(second));
  Step(60);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// The cell's state machine: for each state, what each of the four calls does.
struct CallCase {
  ShowingState from;
  bool show;
  bool isImmediately;
  // Whether the call takes effect. A call that is not taken changes no state and drops its
  // callback.
  bool taken;
};

class CellCallTest : public VisualControllerTest, public ::testing::WithParamInterface<CallCase> {
 protected:
  // Brings a cell with one-second animations into `state`.
  void Prepare(ScaleCell& cell, ShowingState state) {
    // One second is 60 frames, so the single step at the end of this method leaves an animation
    // well short of its end.
    cell.SetInDuration(1);
    cell.SetOutDuration(1);
    switch (state) {
      case ShowingState::None:
        break;
      case ShowingState::Hided:
        cell.Hide(true, nullptr);
        break;
      case ShowingState::Showing:
        cell.Show(false, nullptr);
        break;
      case ShowingState::Showed:
        cell.Show(true, nullptr);
        break;
      case ShowingState::Hiding:
        // The cell is first brought to its shown state with a jump, so that the hide that follows
        // starts from there.
        cell.Show(true, nullptr);
        cell.Hide(false, nullptr);
        break;
    }
    Step();
  }
};

TEST_P(CellCallTest, IsTakenOrIgnoredAsItsStateSays) {
  const CallCase& c = GetParam();
  ScaleCell& cell = NewCell();
  Prepare(cell, c.from);
  // Without the right starting state the rest would test another row of the table, so the test
  // stops here.
  ASSERT_EQ(cell.CurrentState(), c.from);

  int calls = 0;
  // Starts as None, which is neither of the states on the way, so a callback that never ran cannot
  // pass for one that saw the right state.
  ShowingState stateDuringCallback = ShowingState::None;
  auto callback = [&] {
    ++calls;
    stateDuringCallback = cell.CurrentState();
  };
  if (c.show)
    cell.Show(c.isImmediately, callback);
  else
    cell.Hide(c.isImmediately, callback);

  const ShowingState onTheWay = c.show ? ShowingState::Showing : ShowingState::Hiding;
  const ShowingState end = c.show ? ShowingState::Showed : ShowingState::Hided;
  if (!c.taken) {
    EXPECT_EQ(cell.CurrentState(), c.from);
    // Two seconds cover a whole animation and anything still running from Prepare. Only the
    // callback count is checked afterwards, since a prepared animation may have reached its end
    // state meanwhile.
    Step(120);
    EXPECT_EQ(calls, 0);
    return;
  }
  // A jump ends before the call returns; an animation a second later. The callback sees the way there.
  EXPECT_EQ(calls, c.isImmediately ? 1 : 0);
  EXPECT_EQ(cell.CurrentState(), c.isImmediately ? end : onTheWay);
  // Ten frames more than the one-second animation needs. The count must be one afterwards in both
  // cases, so a jump's callback is not repeated later.
  Step(70);
  EXPECT_EQ(calls, 1);
  // Turning back does not stop the tween of the way there: it runs to its end and writes its end state
  // (before the later animation's callback) and, over a jump, its pose.
  const bool turnsBack = c.from == (c.show ? ShowingState::Hiding : ShowingState::Showing);
  // When an animation turns back, the older tween is a frame ahead and ends first, so the callback
  // can find that tween's end state instead of the state on the way.
  if (!turnsBack || c.isImmediately) {
    EXPECT_EQ(stateDuringCallback, onTheWay);
  }
  // For example, Hide(true) on a showing cell reports Hided at once, but the show tween goes on
  // and leaves the scale at one. Hide(false) has a later tween of its own, which writes last and
  // leaves zero.
  const bool endsShown = (turnsBack && c.isImmediately) ? !c.show : c.show;
  EXPECT_EQ(cell.GetTransform()->LocalScale(), endsShown ? Vector3::One() : Vector3::Zero());
}

using S = ShowingState;
// All 20 combinations of five states, two directions and the immediate flag. A call is ignored
// when the cell is already at its target, or on the way there and the call is not immediate. An
// immediate call towards the same target is taken, because it cuts the animation short.
INSTANTIATE_TEST_SUITE_P(Table, CellCallTest,
                         ::testing::Values(
                             // from            show   immediately taken
                             CallCase{S::None, true, false, true}, CallCase{S::None, true, true, true},
                             CallCase{S::None, false, false, true}, CallCase{S::None, false, true, true},
                             CallCase{S::Hided, true, false, true}, CallCase{S::Hided, true, true, true},
                             CallCase{S::Hided, false, false, false}, CallCase{S::Hided, false, true, false},
                             CallCase{S::Showing, true, false, false}, CallCase{S::Showing, true, true, true},
                             CallCase{S::Showing, false, false, true},
                             CallCase{S::Showing, false, true, true}, CallCase{S::Showed, true, false, false},
                             CallCase{S::Showed, true, true, false}, CallCase{S::Showed, false, false, true},
                             CallCase{S::Showed, false, true, true}, CallCase{S::Hiding, true, false, true},
                             CallCase{S::Hiding, true, true, true}, CallCase{S::Hiding, false, false, false},
                             CallCase{S::Hiding, false, true, true}),
                         [](const auto& info) {
                           const CallCase& c = info.param;
                           // Gives names such as ShowingHideImmediately. State, direction and flag
                           // together keep them unique, which the test framework requires.
                           return engine::EnumName(c.from) + (c.show ? "Show" : "Hide") +
                                  (c.isImmediately ? "Immediately" : "");
                         });

TEST_F(VisualControllerTest, HidingAShowingCellLeavesItsShowTweenRunning) {
  ScaleCell& cell = NewCell();
  cell.SetInDuration(1);
  cell.SetOutDuration(1);
  cell.Show(false, nullptr);
  Step();
  cell.Hide(false, nullptr);
  EXPECT_EQ(cell.CurrentState(), ShowingState::Hiding);
  // One tween is the show's and the other the hide's; the change of direction adds a tween and
  // does not replace the first.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2);
}

TEST_F(VisualControllerTest, DurationsAreMagnitudesAndOnlyWrittenStatesAreAnnounced) {
  ScaleCell& cell = NewCell();
  // A negative duration is stored as its magnitude, so -0.4 reads back as 0.4.
  cell.SetInDuration(-0.4f);
  cell.SetOutDuration(0.25f);
  EXPECT_FLOAT_EQ(cell.InDuration(), 0.4f);
  EXPECT_FLOAT_EQ(cell.OutDuration(), 0.25f);

  std::vector<ShowingState> announced;
  cell.OnStateChanged().Add(
      [&announced](tapfit::IGuiAnimateable* changed) { announced.push_back(changed->CurrentState()); });
  cell.Show(true, nullptr);  // Show writes its states directly
  // The cell is already in this state after the jump, so writing it again announces nothing. Only
  // the change to Hided below reaches the handler, which already reads the new state from the
  // cell.
  cell.SetCurrentState(ShowingState::Showed);
  cell.SetCurrentState(ShowingState::Hided);
  EXPECT_EQ(announced, std::vector<ShowingState>{ShowingState::Hided});
}

// The two cells differ in when their tween is made. One made before the object is disabled is
// dropped with it, while one made on a disabled object is carried to its end when the object is
// enabled.
TEST_F(VisualControllerTest, DisablingDropsACellsTweenAndEnablingFinishesOne) {
  ScaleCell& dropped = NewCell("Dropped");
  ScaleCell& finished = NewCell("Finished");
  int droppedCalls = 0;
  int finishedCalls = 0;
  for (ScaleCell* cell : {&dropped, &finished})
    cell->SetInDuration(1);

  dropped.Show(false, Counter(droppedCalls));
  Step();
  dropped.GetGameObject()->SetActive(false);
  finished.GetGameObject()->SetActive(false);
  finished.Show(false, Counter(finishedCalls));  // a tween made while the object is off
  finished.GetGameObject()->SetActive(true);
  // No frame is stepped between enabling and this check, so the callback must have run inside
  // SetActive.
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_EQ(finished.CurrentState(), ShowingState::Showed);

  // Enabling does not revive the dropped tween: after two seconds, twice its duration, the cell is
  // still in Showing and its callback has not run.
  dropped.GetGameObject()->SetActive(true);
  Step(120);
  EXPECT_EQ(droppedCalls, 0);
  EXPECT_EQ(dropped.CurrentState(), ShowingState::Showing);
}

// The poses: hidden, shown, and the most a curve that overshoots to 1.5 reaches on the way in.
struct PoseCase {
  const char* name;
  // Adds the cell, with whatever it needs, to an empty object; the returned pointer is not owned.
  std::function<tapfit::AnimatedCell*(GameObject&)> make;
  // Reduces the pose to one number, so that a single test body can serve different kinds of cells.
  std::function<float(GameObject&)> measure;
  float hidden;
  float shown;
  float peak;
};

class PoseTest : public VisualControllerTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTest, HiddenShownAndOvershooting) {
  const PoseCase& c = GetParam();
  GameObject& object = *GameObject::Create("Cell");
  tapfit::AnimatedCell* cell = c.make(object);
  // The curve climbs to 1.5 halfway and comes back to 1 at its end, so a cell that follows it
  // passes its shown pose before settling there.
  cell->inCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1}});
  cell->SetInDuration(0.5f);

  cell->Hide(true, nullptr);
  EXPECT_NEAR(c.measure(object), c.hidden, 1e-4f);
  cell->Show(true, nullptr);
  EXPECT_NEAR(c.measure(object), c.shown, 1e-4f);

  cell->Hide(true, nullptr);
  cell->Show(false, nullptr);
  // Sampling starts from the hidden pose. The loop's 40 frames outlast the 30 of the half-second
  // animation, so the last sample is the resting pose.
  float peak = c.measure(object);
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    peak = std::max(peak, c.measure(object));
  }
  // The tolerance is wider than for the resting poses because frames sample the curve and may miss
  // its exact top.
  EXPECT_NEAR(peak, c.peak, 0.01f);
  EXPECT_NEAR(c.measure(object), c.shown, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PoseTest,
    ::testing::Values(PoseCase{"ScaleGrowsFromZeroToOneAndOvershoots",
                               [](GameObject& o) { return o.AddComponent<tapfit::ScaleCell>(); },
                               [](GameObject& o) { return o.GetTransform()->LocalScale().y; }, 0, 1, 1.5f},
                      PoseCase{"OffsetSlidesFromItsOffsetToTheOriginAndOvershoots",
                               [](GameObject& o) {
                                 auto* cell = o.AddComponent<tapfit::OffsetCell>();
                                 // Only x is measured: at 30 the share travelled is 0, at the
                                 // origin it is 1, and at -15, past the origin, it is 1.5.
                                 cell->offset = {30, -20};
                                 return cell;
                               },
                               // Distance travelled towards the origin, as a share of the offset.
                               [](GameObject& o) { return 1 - o.GetTransform()->LocalPosition().x / 30; }, 0,
                               1, 1.5f},
                      PoseCase{"OpacityFadesToTheInitialAlphaAndNeverPastIt",
                               [](GameObject& o) {
                                 // The alpha of 0.8 is what the cell must return to. Following the
                                 // curve unchecked would give 0.8 * 1.5 = 1.2, but the expected
                                 // peak stays at 0.8.
                                 o.AddComponent<engine::Image>()->SetColor({1, 0.5f, 0.25f, 0.8f});
                                 auto* cell = o.AddComponent<tapfit::OpacityCell>();
                                 cell->FillAffectedGraphics();
                                 return cell;
                               },
                               [](GameObject& o) { return o.GetComponent<engine::Image>()->GetColor().a; }, 0,
                               0.8f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisualControllerTest, OpacityKeepsTheColourAndLogsGraphicsListedTwiceOrLate) {
  GameObject& object = *GameObject::Create("Cell");
  auto* image = object.AddComponent<engine::Image>();
  image->SetColor({1, 0.5f, 0.25f, 0.8f});
  auto* cell = object.AddComponent<tapfit::OpacityCell>();
  // The same image twice: the repeat is logged, and the later checks show that the image still
  // fades to 0 and returns to its own 0.8.
  cell->affectedGraphics = {image, image};
  cell->Hide(true, nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "is listed twice"));
  EXPECT_EQ(image->GetColor(), (engine::Color{1, 0.5f, 0.25f, 0}));

  // This image joins the list after the first Hide has initialised the cell. It is logged as a
  // warning, and the Show leaves it at the alpha of 0.5 it came with.
  auto* late = GameObject::Create("Late")->AddComponent<engine::Image>();
  late->SetColor({0, 0, 0, 0.5f});
  cell->affectedGraphics.push_back(late);
  cell->Show(true, nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "was added after initialisation"));
  EXPECT_EQ(image->GetColor(), (engine::Color{1, 0.5f, 0.25f, 0.8f}));
  EXPECT_FLOAT_EQ(late->GetColor().a, 0.5f);
}

}  // namespace
