/*
 * Shows screens and popups through their two controllers and checks the drawing order, the touch
 * lock, the popup queue and what remains after a request that fails. A test first describes an
 * item's template in the screens or popups map, then calls Show and moves time on with Step, at
 * sixty steps to the second. The fixture gives each controller its own root and sorting layer and
 * hands both the same camera. Two parameterised suites build on that fixture, one for overlapping
 * animations and one for broken templates. Results are read from the controllers' own lists, the
 * game manager's lock, the journal and the log.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/scheduler/Scheduler.h"
#include "engine/log/LogEntry.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "gui/PopupController.h"
#include "gui/ScreenController.h"
#include "tests/gui/GuiKit.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::SortingLayer;
using guikit::CellTiming;
using guikit::ItemSpec;
using guikit::Journal;
using tapfit::GuiBasePopup;
using tapfit::GuiBaseScreen;
using tapfit::GuiPopupType;
using tapfit::GuiScreenType;

// Both controllers under a GUI object, on the layers "Screens" and "Popups" (popups in front), with a
// UI camera; the lock changes of the game manager are recorded.
class ControllersTest : public guikit::GuiTest {
 protected:
  // The layers are registered first so that the names given to the controllers exist, and their
  // position in the list sets the depth, Popups in front of Screens. The camera has to be made
  // before MakeController, which passes it to Initialize.
  ControllersTest() {
    SortingLayer::SetLayers({"Default", "Screens", "Popups"});
    GameObject::Create("Scheduler")->AddComponent<tapfit::Scheduler>();
    camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    screenController = MakeController<tapfit::ScreenController>("Screens");
    popupController = MakeController<tapfit::PopupController>("Popups");
  }

  // Root and layer name are set before Initialize is called, so the controller is fully configured
  // by then. The layer's name serves as the object's name too.
  template <class Controller>
  Controller* MakeController(const char* layer) {
    auto* controller = GameObject::Create(layer)->AddComponent<Controller>();
    controller->root = controller->GetTransform();
    controller->defaultSortingLayerName = layer;
    controller->Initialize(camera);
    return controller;
  }

  // An item whose cells take `show` and `hide` seconds.
  static ItemSpec Timed(float show, float hide) {
    ItemSpec spec;
    // The second cell starts 0.1 seconds later and runs 0.1 seconds less, so both end together:
    // with show at 0.3 that is 0.1 + 0.2. A show below 0.1 would give it a negative length.
    spec.cells = {CellTiming{0, show, 0, hide}, CellTiming{0.1f, show - 0.1f, 0, hide}};
    return spec;
  }
  // Relies on the callback running inside Show, since the local is returned straight after. It
  // stays null when the controller cannot make the screen, which the broken template cases depend
  // on.
  GuiBaseScreen* ShowScreen(GuiScreenType type) {
    GuiBaseScreen* shown = nullptr;
    screenController->Show(type, false, [&shown](GuiBaseScreen* screen) { shown = screen; });
    return shown;
  }
  // The most recently shown popup is at the back of the list; null when none is up.
  GuiBasePopup* LastPopup() {
    const auto& popups = popupController->ActualPopups();
    return popups.empty() ? nullptr : popups.back().Get();
  }
  // Goes from the layer's ID to its value, because the value follows the order of the layers and
  // can be compared for what is in front.
  static int Layer(GuiBaseScreen& item) {
    return SortingLayer::GetLayerValueFromID(item.RootCanvas()->SortingLayerID());
  }
  static int Layer(GuiBasePopup& item) {
    return SortingLayer::GetLayerValueFromID(item.RootCanvas()->SortingLayerID());
  }
  // Gathers the sorting order of each canvas in the item, the root's own included. A template has
  // orders 10 and 5, and an item's Order() is added to both.
  template <class Item>
  static std::vector<int> Orders(Item& item) {
    std::vector<Canvas*> canvases;
    item.GetGameObject()->template GetComponentsInChildren<Canvas>(canvases);
    std::vector<int> orders;
    for (Canvas* canvas : canvases)
      orders.push_back(canvas->SortingOrder());
    return orders;
  }

  engine::Camera* camera = nullptr;
  tapfit::ScreenController* screenController = nullptr;
  tapfit::PopupController* popupController = nullptr;
};

TEST_F(ControllersTest, TheNextScreenIsLaidOverTheOneHidingAndTheHiddenOneGoes) {
  screens[GuiScreenType::Start] = Timed(0.3f, 0.3f);
  screens[GuiScreenType::Game] = Timed(0.3f, 0.3f);
  GuiBaseScreen* start = ShowScreen(GuiScreenType::Start);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetTransform()->Parent(), screenController->root.Get());
  EXPECT_EQ(start->RootCanvas()->WorldCamera(), camera);
  EXPECT_EQ(start->CurrentSotringLayerName(), "Screens");
  EXPECT_EQ(start->Order(), 0);  // the first of its family keeps its template's orders
  EXPECT_EQ(Orders(*start), (std::vector<int>{10, 5}));
  // Thirty steps are half a second, enough for the 0.3 second show to end before the hide begins.
  Step(30);

  start->Hide(false);
  // Asked for while the start screen is still hiding, so both are listed for a while. The newcomer
  // goes 100 above the one present, which turns 10 and 5 into 110 and 105.
  GuiBaseScreen* game = ShowScreen(GuiScreenType::Game);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Order(), 100);
  EXPECT_EQ(Orders(*game), (std::vector<int>{110, 105}));
  EXPECT_EQ(screenController->ActualScreens().size(), 2u);

  Step(30);
  EXPECT_EQ(screenController->ActualScreens(), (std::vector<engine::Ref<GuiBaseScreen>>{game}));
  EXPECT_EQ(screenController->root->ChildCount(), 1);
  // Only the game screen is left, yet the new one gets 200: the order is counted up from the
  // highest screen present, here 100, and not from the number of screens.
  EXPECT_EQ(ShowScreen(GuiScreenType::Start)->Order(), 200);
}

// A screen hides and the next shows in the same step: touches stay locked until both are done,
// whichever ends last, and the lock is announced once each way.
struct TransitionCase {
  // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
  // accepts there.
  const char* name;
  float hide;
  float show;
};

class TransitionLockTest : public ControllersTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionLockTest, HoldsTheTouchLockUntilTheLastAnimationEnds) {
  const TransitionCase& c = GetParam();
  // Only the start screen's hide and the game screen's show overlap, so those two take the case's
  // times. The other two are fixed at 0.2.
  screens[GuiScreenType::Start] = Timed(0.2f, c.hide);
  screens[GuiScreenType::Game] = Timed(c.show, 0.2f);
  GuiBaseScreen* start = ShowScreen(GuiScreenType::Start);
  EXPECT_TRUE(gameManager.IsTouchLocked());
  // Lets the first show end, 0.2 seconds being 12 steps, so that the transition starts from an
  // unlocked state.
  Step(20);
  EXPECT_FALSE(gameManager.IsTouchLocked());

  // Subscribed only now, so the lock changes of the first show are not recorded. The vector is
  // declared before the subscription, so it outlives the handler that writes to it.
  std::vector<bool> changes;
  guikit::Subscription<bool> record(tapfit::GameManager::OnTouchLockChanged,
                                    [&changes](bool locked) { changes.push_back(locked); });
  start->Hide(false);
  ShowScreen(GuiScreenType::Game);
  // The longer time of 0.5 seconds makes 30 steps. The lock is checked at step 27, long after the
  // shorter animation ended at 12, and again at step 33, which leaves a margin of three steps on
  // either side.
  const int last = static_cast<int>(std::max(c.hide, c.show) * 60);
  Step(last - 3);
  EXPECT_TRUE(gameManager.IsTouchLocked());
  Step(6);
  EXPECT_FALSE(gameManager.IsTouchLocked());
  // A second lock request while already locked is not announced, and neither is the end of the
  // shorter animation.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TransitionLockTest,
                         ::testing::Values(TransitionCase{"HideEndsLast", 0.5f, 0.2f},
                                           TransitionCase{"ShowEndsLast", 0.2f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllersTest, TheInitialisationCallbackRunsBeforeTheItemCountsAsActive) {
  screens[GuiScreenType::Start] = Timed(0.2f, 0.2f);
  popups[GuiPopupType::Test] = Timed(0.2f, 0.2f);
  screenController->Show(GuiScreenType::Start, false, [this](GuiBaseScreen* screen) {
    screen->SetName("S");
    Journal().push_back("callback: active " + std::to_string(screenController->IsAnyScreenActive()) +
                        ", locked " + std::to_string(gameManager.IsTouchLocked()));
  });
  // Lets the screen finish showing, so that its lock is gone when the popup's callback writes down
  // the lock state.
  Step(20);
  popupController->Show(GuiPopupType::Test, false, [this](GuiBasePopup* popup) {
    popup->SetName("P");
    Journal().push_back("callback: active " + std::to_string(popupController->IsAnyPopupActive()) +
                        ", locked " + std::to_string(gameManager.IsTouchLocked()));
  });
  // The journal shows the order within a show: initialize under the clone's name, then the
  // callback, then the start hook under the name the callback gave. No step follows the popup's
  // request, so its showed hook is not there yet.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"Start(Clone): initialize", "callback: active 0, locked 0",
                                      "S: start showing hook", "S: showed hook", "Test(Clone): initialize",
                                      "callback: active 0, locked 0", "P: start showing hook"}));
}

TEST_F(ControllersTest, PopupsWaitInTheQueueAndShowOverTheScreens) {
  screens[GuiScreenType::Game] = Timed(0.1f, 0.1f);
  popups[GuiPopupType::Test] = Timed(0.1f, 0.1f);
  GuiBaseScreen* game = ShowScreen(GuiScreenType::Game);
  // All three are asked for with no step between them. The first goes up at once and the other two
  // wait.
  for (const char* name : {"first", "second", "third"})
    popupController->Show(GuiPopupType::Test, false, [name](GuiBasePopup* popup) { popup->SetName(name); });
  Step(10);
  ASSERT_NE(LastPopup(), nullptr);
  EXPECT_EQ(LastPopup()->Name(), "first");
  EXPECT_EQ(popupController->PopupsQueue().size(), 2u);
  EXPECT_GT(Layer(*LastPopup()), Layer(*game));

  // Each waiting request comes up, oldest first, once the one before it has hidden.
  for (const char* next : {"second", "third"}) {
    LastPopup()->Hide(false);
    // The hide takes 0.1 seconds, or 6 steps, so ten steps see it out and bring up the next
    // request.
    Step(10);
    ASSERT_EQ(popupController->ActualPopups().size(), 1u);
    EXPECT_EQ(LastPopup()->Name(), next);
    // Popups from the queue come up one at a time, so each is the first of its family again and
    // starts at 0, not at 100.
    EXPECT_EQ(LastPopup()->Order(), 0);
    // Lets this popup finish showing before the next pass hides it.
    Step(10);
  }
  EXPECT_TRUE(popupController->PopupsQueue().empty());
}

TEST_F(ControllersTest, ARequestAllowingDuplicatesIsShownAtOnceAboveTheOthers) {
  popups[GuiPopupType::Test] = Timed(0.1f, 0.1f);
  popupController->Show(GuiPopupType::Test, false, nullptr);
  popupController->Show(GuiPopupType::Test, false, nullptr);  // waits
  // This request does not join the queue. It is shown over the first popup, 100 above it, while
  // the second keeps waiting.
  popupController->Show(GuiPopupType::Test, true, true, nullptr);
  ASSERT_EQ(popupController->ActualPopups().size(), 2u);
  EXPECT_EQ(LastPopup()->Order(), 100);
  EXPECT_EQ(Orders(*LastPopup()), (std::vector<int>{110, 105}));
  ASSERT_EQ(popupController->PopupsQueue().size(), 1u);
  // The one left waiting is the second request, which did not allow duplicates.
  EXPECT_FALSE(popupController->PopupsQueue().front().isAllowedDublicates);
}

struct BrokenCase {
  const char* name;
  ItemSpec spec;
  bool listed;  // whether the type has a template at all
  // A fragment is enough, since the log is searched for an entry that contains it.
  const char* log;
};

// Takes a pointer to the flag to clear, so Without(&ItemSpec::withCanvas) gives a default spec
// that differs only in withCanvas being false.
ItemSpec Without(bool ItemSpec::*piece) {
  ItemSpec spec;
  spec.*piece = false;
  return spec;
}

class BrokenTemplateTest : public ControllersTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, IsLoggedAndLeavesNothingBehind) {
  const BrokenCase& c = GetParam();
  // With listed false the spec is ignored and the type gets no entry in the map, which is how the
  // case without a template arises.
  if (c.listed) screens[GuiScreenType::Win] = c.spec;
  EXPECT_EQ(ShowScreen(GuiScreenType::Win), nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, c.log)) << c.log;
  // The children are counted after a step, so that a removal put off to the end of the frame has
  // been carried out as well.
  Step();
  EXPECT_EQ(screenController->root->ChildCount(), 0);
  EXPECT_FALSE(screenController->IsAnyScreenActive());
  // A show that fails must not keep the lock, or the game would take no more touches.
  EXPECT_FALSE(gameManager.IsTouchLocked());
}

// Each case with a template lacks just one piece, so the expected message can be tied to that
// piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplateTest,
    ::testing::Values(BrokenCase{"NoTemplate", {}, false, "no template for GuiScreenType.Win"},
                      BrokenCase{"NoItem", Without(&ItemSpec::withItem), true, "has no item component"},
                      BrokenCase{"NoCanvas", Without(&ItemSpec::withCanvas), true, "has no canvas"},
                      BrokenCase{"NoVisualController", Without(&ItemSpec::withVisualController), true,
                                 "has no visual controller"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllersTest, ABrokenPopupRequestIsDroppedAndTheNextOneShows) {
  popups[GuiPopupType::Test] = Timed(0.1f, 0.1f);
  // The type None has no template here, so the request fails as soon as it is taken up.
  popupController->Show(GuiPopupType::None, false, nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "no template for GuiPopupType.None"));
  popupController->Show(GuiPopupType::Test, false, nullptr);
  // No step comes between the two requests, so the failed one must neither count as the popup on
  // show nor stay in the queue. Otherwise this one would wait behind it.
  EXPECT_EQ(popupController->ActualPopups().size(), 1u);
  EXPECT_TRUE(popupController->PopupsQueue().empty());
}

}  // namespace
