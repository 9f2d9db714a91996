/*
 * Checks what screens get from their common item base: the four show and hide stages, the sorting
 * order laid over their canvases, the layer name and the canvas snapshot taken at initialisation.
 * The fixture instantiates a KitScreen from a template, and the tests drive it through Show, Hide
 * and SetOrder. Hooks, callbacks and event subscribers append to one shared journal, so comparing
 * the whole journal checks order and absence as well as presence. Tables of cases feed the
 * parameterised tests for failing callbacks and for order shifts.
 */
#include "gui/GuiBaseGlobalItem.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/log/LogEntry.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/SortingLayer.h"
#include "gui/GuiBasePopup.h"
#include "gui/GuiBaseScreen.h"
#include "tests/gui/GuiKit.h"

namespace {

using engine::Canvas;
using guikit::Journal;
using guikit::KitScreen;
using tapfit::GuiBasePopup;
using tapfit::GuiBaseScreen;

using ScreenCallback = GuiBaseScreen::Callback;
using AddCallback = void (tapfit::GuiBaseGlobalItem<GuiBaseScreen>::*)(ScreenCallback);

// One stage with the method that adds a callback to it and the matching event of each family. The
// events are held by reference because they are static objects that the items raise.
struct Stage {
  const char* name;
  AddCallback add;
  engine::Event<GuiBaseScreen*>& screenEvent;
  engine::Event<GuiBasePopup*>& popupEvent;
};

// The rows stand in the order in which a Show followed by a Hide passes the stages. The expected
// journal is built by walking them, so reordering the rows breaks that comparison.
const Stage kStages[] = {
    {"start showing", &GuiBaseScreen::AddStartShowingCallback, GuiBaseScreen::OnStartShowing,
     GuiBasePopup::OnStartShowing},
    {"showed", &GuiBaseScreen::AddShowedCallback, GuiBaseScreen::OnShowed, GuiBasePopup::OnShowed},
    {"start hiding", &GuiBaseScreen::AddStartHidingCallback, GuiBaseScreen::OnStartHiding,
     GuiBasePopup::OnStartHiding},
    {"hided", &GuiBaseScreen::AddHidedCallback, GuiBaseScreen::OnHided, GuiBasePopup::OnHided},
};

// A screen made from a template with a root canvas at order 10 and a nested one at 5, and no cells,
// so its stages pass at once.
class GlobalItemTest : public testsupport::EngineTest {
 protected:
  // The journal is a function static that outlives each test, so entries left by an earlier one
  // would otherwise end up in the comparisons.
  GlobalItemTest() { Journal().clear(); }

  KitScreen& NewScreen(guikit::ItemSpec spec = {}) {
    // The fixture owns the template until the test ends. The returned screen is an instance of it,
    // so one test can ask for several screens.
    templates.push_back(guikit::MakeTemplate<KitScreen>("Screen", spec));
    return *engine::Instantiate(templates.back().get())->GetComponent<KitScreen>();
  }
  // The root canvas comes first and the nested one second, which is the order the expected lists
  // are written in.
  static std::vector<int> Orders(KitScreen& screen) {
    std::vector<int> orders;
    for (Canvas* canvas : Canvases(screen))
      orders.push_back(canvas->SortingOrder());
    return orders;
  }
  static std::vector<Canvas*> Canvases(KitScreen& screen) {
    std::vector<Canvas*> canvases;
    screen.GetGameObject()->GetComponentsInChildren<Canvas>(canvases);
    return canvases;
  }
  // Every stage's family events, screens and popups alike, written to the journal.
  void JournalEvents() {
    for (const Stage& stage : kStages) {
      // The handlers run long after this loop has ended, so each one captures its own copy of the
      // name.
      const std::string name = stage.name;
      screenEvents.push_back(std::make_unique<guikit::Subscription<GuiBaseScreen*>>(
          stage.screenEvent, [name](GuiBaseScreen*) { Journal().push_back("screen event: " + name); }));
      popupEvents.push_back(std::make_unique<guikit::Subscription<GuiBasePopup*>>(
          stage.popupEvent, [name](GuiBasePopup*) { Journal().push_back("popup event: " + name); }));
    }
  }

  guikit::ItemSpec spec;  // root canvas at 10, nested at 5
  std::vector<std::unique_ptr<engine::GameObject>> templates;
  std::vector<std::unique_ptr<guikit::Subscription<GuiBaseScreen*>>> screenEvents;
  std::vector<std::unique_ptr<guikit::Subscription<GuiBasePopup*>>> popupEvents;
};

TEST_F(GlobalItemTest, EachStageRunsTheHookThenItsOneShotCallbacksThenTheFamilyEvent) {
  KitScreen& screen = NewScreen(spec);
  // The name becomes the prefix of the hook entries, so fixing it here keeps them independent of
  // how Instantiate names its copies.
  screen.SetName("S");
  JournalEvents();
  for (const Stage& stage : kStages) {
    const std::string name = stage.name;
    (screen.*stage.add)([name](GuiBaseScreen*) { Journal().push_back(name + " callback 1"); });
    (screen.*stage.add)(nullptr);  // empty entries are skipped
    (screen.*stage.add)([name](GuiBaseScreen*) { Journal().push_back(name + " callback 2"); });
  }

  // With no cells to wait for, both stages of a Show are over when it returns, so no frame has to
  // be stepped between these calls.
  screen.Show(true);
  screen.Hide(true);
  screen.Show(true);  // the callbacks ran once: the second round has hooks and events only
  screen.Hide(true);

  // The first round gives four entries per stage and the second gives two, 24 in all. A popup
  // event, or a callback run twice, would add an entry and break the equality.
  std::vector<std::string> expected;
  for (int round = 0; round < 2; ++round) {
    for (const Stage& stage : kStages) {
      expected.push_back(std::string("S: ") + stage.name + " hook");
      if (round == 0) {
        expected.push_back(std::string(stage.name) + " callback 1");
        expected.push_back(std::string(stage.name) + " callback 2");
      }
      expected.push_back(std::string("screen event: ") + stage.name);
    }
  }
  EXPECT_EQ(Journal(), expected);
}

// The first Hide has already passed the stage when the callback is added. It is neither run on the
// spot nor lost, but kept for the second Hide.
TEST_F(GlobalItemTest, ACallbackAddedAfterItsStageWaitsForTheNextOne) {
  KitScreen& screen = NewScreen(spec);
  int hided = 0;
  screen.Show(true);
  screen.Hide(true);
  screen.AddHidedCallback([&hided](GuiBaseScreen*) { ++hided; });
  EXPECT_EQ(hided, 0);
  screen.Show(true);
  screen.Hide(true);
  EXPECT_EQ(hided, 1);
}

struct FailureCase {
  const char* name;
  // The first start-showing callback: it fails one way or another.
  void (*first)(GuiBaseScreen*);
  // Selects which exception type the test expects to come out of Show.
  bool invalidOperation;  // the failure the caller sees: InvalidOperationError, or the callback's own
};

class StageFailureTest : public GlobalItemTest, public ::testing::WithParamInterface<FailureCase> {};

// The exact journal proves the stop: after the first callback there is no second callback, no
// screen event and no entry from the showed stage.
TEST_P(StageFailureTest, StopsTheDispatchBeforeTheLaterCallbacksAndTheEvent) {
  KitScreen& screen = NewScreen(spec);
  screen.SetName("S");
  JournalEvents();
  screen.AddStartShowingCallback(GetParam().first);
  screen.AddStartShowingCallback([](GuiBaseScreen*) { Journal().push_back("second callback"); });

  // EXPECT_THROW needs its exception type at compile time, so the flag has to choose between two
  // statements.
  if (GetParam().invalidOperation)
    EXPECT_THROW(screen.Show(false), engine::InvalidOperationError);
  else
    EXPECT_THROW(screen.Show(false), std::runtime_error);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"S: start showing hook", "first callback"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StageFailureTest,
                         ::testing::Values(FailureCase{"Throws",
                                                       [](GuiBaseScreen*) {
                                                         Journal().push_back("first callback");
                                                         throw std::runtime_error("broken");
                                                       },
                                                       false},
                                           FailureCase{"AddsToItsOwnStage",
                                                       [](GuiBaseScreen* item) {
                                                         // The entry is written before the add, so it is in
                                                         // the journal wherever the failure is raised. The
                                                         // test only requires that the failure reaches the
                                                         // caller of Show.
                                                         Journal().push_back("first callback");
                                                         item->AddStartShowingCallback([](GuiBaseScreen*) {});
                                                       },
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
  const char* name;
  // Values passed to SetOrder one after another. At least one is needed, since the test reads the
  // last.
  std::vector<int> writes;
  int rootOrder;
  std::vector<int> expected;  // root, then nested canvas
  bool warned;
};

class OrderTest : public GlobalItemTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, ShiftsEveryCanvasByTheOffsetAsOneBlock) {
  const OrderCase& c = GetParam();
  // The template is built from the spec inside NewScreen, so the order must be set before that
  // call.
  spec.rootOrder = c.rootOrder;
  KitScreen& screen = NewScreen(spec);
  for (int value : c.writes)
    screen.SetOrder(value);
  // Order gives back the value written, even in the case where a canvas could not be moved that
  // far.
  EXPECT_EQ(screen.Order(), c.writes.back());
  EXPECT_EQ(Orders(screen), c.expected);
  // Checked both ways: a shift within the range must leave no warning.
  EXPECT_EQ(LogSink().Contains(engine::LogType::Warning, "cannot sort at"), c.warned);
}

constexpr int kMax = std::numeric_limits<int>::max();

// The offset is added to the template's orders, not to the result of the previous write: after 100
// and then 250 the root is at 10 + 250 = 260, not 360. In the last case kMax - 10 + 100 would pass
// the range, so the root is held at kMax while the nested canvas still gets 5 + 100 = 105.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTest,
    ::testing::Values(OrderCase{"TwoWritesLeaveTheLast", {100, 250}, 10, {260, 255}, false},
                      OrderCase{"TheCurrentValueChangesNothing", {0}, 10, {10, 5}, false},
                      OrderCase{"BelowZero", {-50}, 10, {-40, -45}, false},
                      OrderCase{"PastTheRangeIsHeldAtItsEnd", {100}, kMax - 10, {kMax, 105}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalItemTest, FillingTheCanvasesLeavesOutInactiveOnes) {
  // MakeTemplate deactivates the nested object before it calls FillCanvases, so the item never
  // lists that canvas.
  spec.nestedActive = false;
  KitScreen& screen = NewScreen(spec);
  screen.SetOrder(100);
  std::vector<Canvas*> all;
  // The second argument includes inactive objects; the fixture's Canvases helper leaves it out.
  screen.GetGameObject()->GetComponentsInChildren<Canvas>(all, true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->SortingOrder(), 110);
  EXPECT_EQ(all[1]->SortingOrder(), 5);
}

TEST_F(GlobalItemTest, AnItemWithoutCanvasesRecordsItsOrderAndShows) {
  // Built by hand because MakeTemplate always adds a nested canvas. The visual controller has no
  // cells, so the immediate Show below finishes at once.
  auto* screen = engine::GameObject::Create("Bare")->AddComponent<KitScreen>();
  screen->visualController = screen->GetGameObject()->AddComponent<tapfit::GuiVisualController>();
  screen->SetOrder(300);
  EXPECT_EQ(screen->Order(), 300);
  EXPECT_EQ(screen->CurrentSotringLayerName(), "");
  screen->Show(true);
  EXPECT_EQ(Journal().back(), "Bare: showed hook");
}

TEST_F(GlobalItemTest, TheRootCanvasLayerNameChangesOnlyWhenOverridingIsAllowed) {
  // The layers are set up before any screen is made, so that the name written below exists.
  engine::SortingLayer::SetLayers({"Default", "Popups"});
  for (bool allowed : {true, false}) {
    KitScreen& screen = NewScreen(spec);
    screen.SetAllowOverrideLayerName(allowed);
    screen.SetCurrentSotringLayerName("Popups");
    // A refused write leaves the template's layer in place. The streamed flag tells which of the
    // two passes failed.
    EXPECT_EQ(screen.CurrentSotringLayerName(), allowed ? "Popups" : "Default") << allowed;
    EXPECT_EQ(screen.RootCanvas(), screen.GetComponent<Canvas>());
  }
}

TEST_F(GlobalItemTest, TheCanvasSnapshotHoldsTheShiftedOrdersAndIsTakenOnce) {
  engine::SortingLayer::SetLayers({"Default", "Screens"});
  KitScreen& screen = NewScreen(spec);
  screen.RootCanvas()->SetSortingLayerName("Screens");
  // The shift comes before BaseInitialize, so the snapshot records 10 + 100 and 5 + 100 rather
  // than the template's orders.
  screen.SetOrder(100);
  KitScreen* initialised = nullptr;
  screen.BaseInitialize<KitScreen>(tapfit::GuiScreenType::Game,
                                   [&initialised](KitScreen* item) { initialised = item; });
  // The callback has already run when BaseInitialize returns, and it receives the item as its
  // concrete type.
  EXPECT_EQ(initialised, &screen);
  EXPECT_EQ(screen.ScreenType(), tapfit::GuiScreenType::Game);

  screen.SetOrder(200);  // later shifts leave the snapshot as it was taken
  const auto root = screen.CanvasOnScreen(*screen.RootCanvas());
  // An assertion that ends the test here, because the next lines dereference the optional.
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->orderId, 110);
  EXPECT_EQ(root->layerId, engine::SortingLayer::NameToID("Screens"));
  EXPECT_EQ(screen.CanvasOnScreen(*Canvases(screen).back())->orderId, 105);

  // A second call logs an error and keeps the first record: the root canvas now stands at 210, yet
  // the snapshot still says 110. The null callback is accepted.
  screen.BaseInitialize<KitScreen>(tapfit::GuiScreenType::Game, nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "is recorded already"));
  EXPECT_EQ(screen.CanvasOnScreen(*screen.RootCanvas())->orderId, 110);
}

}  // namespace
