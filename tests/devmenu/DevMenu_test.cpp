// The developer menu's shell and widgets as a developer meets them on the device: the open button (tap,
// drag, see-through), the four-finger gesture, the close button, the opacity slider, and each kind of view
// handing the user's change to its description's callback.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "devmenu/DraggableButton.h"
#include "devmenu/OptionalDevContent.h"
#include "devmenu/views/UIButtonWidget.h"
#include "devmenu/views/UIColorWidget.h"
#include "devmenu/views/UIDropdownWidget.h"
#include "devmenu/views/UIInputWidget.h"
#include "devmenu/views/UIRadioButtonsWidget.h"
#include "devmenu/views/UISliderWidget.h"
#include "devmenu/views/UISwitchWidget.h"
#include "devmenu/views/UITumblerWidget.h"
#include "devmenu/widgets/SliderWidget.h"
#include "devmenu/widgets/Widget.h"
#include "engine/base/Errors.h"
#include "engine/format/Format.h"
#include "engine/input/InputState.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace devmenu_test {
namespace {

using engine::Vector2;
using tapfit::DevCanvas;
using tapfit::DevMenuManager;

// Drives the developer menu through simulated touches and checks what the user and the menu's
// listeners would notice. A test describes rows on a Content, hands it to
// DevMenuManager::Initialize, opens the menu with Open, then taps controls or sets slider values
// and compares the results with what was expected. The class listens to the static open/close
// event for the length of a test and collects each value in `raised`. Layout and input take effect
// as frames pass, so positions are read after a Step and, for rows that may lie out of view, after
// a scroll.
class DevMenuTest : public DevMenuFixture {
 protected:
  // The event is static and outlives the test object, so the destructor has to take the listener
  // off again; otherwise a later raise would call a lambda whose `this` is gone.
  DevMenuTest() { DevCanvas::OnDevContentEnable.Add(Record()); }
  ~DevMenuTest() override { DevCanvas::OnDevContentEnable.Remove(record_); }

  // Keeps a copy of the delegate in `record_`, because Remove needs the same delegate that was
  // added, and a second lambda with the same body would not be it.
  engine::Delegate<void(bool)> Record() {
    record_ = engine::Delegate<void(bool)>([this](bool open) { raised.push_back(open); });
    return record_;
  }
  // Counts the direct children of the list's parent, one for each row built, whichever Content it
  // came from.
  int Views() const { return Menu()->WidgetsParent()->ChildCount(); }
  engine::Vector2 ButtonAt() const { return CenterOf(*Canvas()->ButtonDevMenu()); }

  // Open/close values in the order they were raised, true for opening and false for closing.
  std::vector<bool> raised;
  engine::Delegate<void(bool)> record_;
};

TEST_F(DevMenuTest, HidingBeforeAnyMenuMakesTheCanvasEmptyAndClosed) {
  DevMenuManager::HideDevMenu();
  ASSERT_NE(Canvas(), nullptr);
  EXPECT_EQ(Views(), 0);
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(Canvas()->ButtonDevMenu()->GetGameObject()->ActiveSelf());
  // Hiding raises the closing event even though no menu was open before.
  EXPECT_EQ(raised, (std::vector<bool>{false}));
  EXPECT_NE(engine::EventSystem::Current(), nullptr)
      << "the canvas brings an event system into a scene without one";
}

TEST_F(DevMenuTest, BuildingTwiceAddsASecondSetOfViewsToTheOneCanvas) {
  Content content;
  content.AddSeparator("Game").AddButtonWidget("Do", "GO", [] {});
  DevMenuManager::Initialize(content);
  DevCanvas* first = Canvas();
  DevMenuManager::Initialize(content);
  EXPECT_EQ(Canvas(), first);
  // Each build makes three rows: the opacity slider that a content starts with, the separator and
  // the button. The second build adds to the first instead of replacing it, hence 2 x 3 = 6.
  EXPECT_EQ(Views(), 6);
  std::vector<DevCanvas*> canvases;
  engine::FindObjectsOfType(canvases, true);
  EXPECT_EQ(canvases.size(), 1u);
}

TEST_F(DevMenuTest, TheButtonOpensTheMenuAndTheCloseButtonClosesIt) {
  Content content;
  DevMenuManager::Initialize(content);
  Open();
  EXPECT_TRUE(MenuOpen());
  EXPECT_FALSE(Canvas()->ButtonDevMenu()->GetGameObject()->ActiveSelf())
      << "the button hides while the menu is open";
  Tap(*Menu()->CloseButton());
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(Canvas()->ButtonDevMenu()->GetGameObject()->ActiveSelf());
  // The static event and the content's own hook are checked separately, and both must report one
  // opening followed by one closing.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_EQ(content.enables, (std::vector<bool>{true, false})) << "every content hears it";
}

TEST_F(DevMenuTest, FourFingersLiftedTogetherOpenAClosedMenuAndNothingElseDoes) {
  Content content;
  DevMenuManager::Initialize(content);
  engine::InputState& input = Engine().GetInput();
  // Puts the fingers down in one frame, 100 pixels apart from x = 300, so five fingers reach x =
  // 700 on the 1080-pixel screen. They then lift either all in one frame or one per frame, and the
  // last Step lets the menu see the final release.
  auto lift = [&](int fingers, bool together) {
    for (int i = 0; i < fingers; ++i)
      input.TouchDown(i, Vector2(300.0f + 100 * i, 900));
    Step();
    for (int i = 0; i < fingers; ++i) {
      input.TouchUp(i, Vector2(300.0f + 100 * i, 900));
      if (!together) Step();
    }
    Step();
  };
  // The near misses come first, while the menu is still closed: too few fingers, too many, and the
  // right number lifted over four frames. An opening caused by one of them would show in the
  // checks below.
  lift(3, true);
  lift(5, true);
  lift(4, false);
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(raised.empty());
  lift(4, true);
  EXPECT_TRUE(MenuOpen());
  EXPECT_EQ(raised, (std::vector<bool>{true}));
  // Repeating the gesture neither raises a second opening nor closes the menu, since `raised`
  // would gain an entry in either case.
  lift(4, true);
  EXPECT_EQ(raised, (std::vector<bool>{true})) << "while open the gesture does nothing";
}

TEST_F(DevMenuTest, DraggingTheButtonMovesItUnderTheFingerWithoutOpening) {
  Content content;
  DevMenuManager::Initialize(content);
  // The button's centre is meaningful once the layout has run, so a frame passes before it is
  // read.
  Step();
  const Vector2 start = ButtonAt();
  FingerDown(0, start);
  // The finger takes the button at its centre and moves in two stages, so the centre must end
  // exactly on the last finger position, (400, 1200).
  FingerMove(0, start + Vector2(-200, 300));
  FingerMove(0, Vector2(400, 1200));
  FingerUp(0, Vector2(400, 1200));
  EXPECT_EQ(ButtonAt(), Vector2(400, 1200));
  EXPECT_FALSE(MenuOpen());
  // The tap uses the button's new position, and it also shows that the finished drag does not go
  // on suppressing clicks.
  FingerTap(0, ButtonAt());
  EXPECT_TRUE(MenuOpen()) << "after the drag a tap opens the menu again";
}

TEST_F(DevMenuTest, ASeeThroughButtonStillOpensTheMenuAndShowingItGivesBackItsColour) {
  Content content;
  DevMenuManager::Initialize(content);
  tapfit::DraggableButton* button = Canvas()->ButtonDevMenu();
  // Read before the button is hidden, because hiding overwrites the image's colour with clear.
  const engine::Color authored = button->GetImage()->GetColor();
  tapfit::BaseDevContent::OnChangeDebugButtonVisibility.Raise(false);
  EXPECT_EQ(button->GetImage()->GetColor(), engine::Color::Clear());
  // Open taps the button at its centre, so this passes only if a fully clear image still takes
  // touches.
  Open();
  EXPECT_TRUE(MenuOpen());
  Tap(*Menu()->CloseButton());
  // The authored colour has to survive a whole open and close cycle between hiding and showing the
  // button.
  tapfit::BaseDevContent::OnChangeDebugButtonVisibility.Raise(true);
  EXPECT_EQ(button->GetImage()->GetColor(), authored);
}

TEST_F(DevMenuTest, EveryMenuStartsWithTheOpacitySliderWhichSetsTheBackgroundsAlpha) {
  Content content;
  // Nothing has been added yet, so the single description comes from the base content's own
  // construction.
  ASSERT_EQ(content.Widgets().size(), 1u);
  auto* opacity = dynamic_cast<tapfit::SliderWidget*>(content.Widgets()[0].get());
  ASSERT_NE(opacity, nullptr);
  EXPECT_EQ(opacity->Label, "Прозрачность меню");
  EXPECT_EQ(opacity->Value, 0);
  EXPECT_EQ(opacity->MinValue, 0);
  EXPECT_EQ(opacity->MaxValue, 1);

  DevMenuManager::Initialize(content);
  Open();
  const engine::Color before = Menu()->MenuOpacityImage()->GetColor();
  auto* view = content.Widgets()[0]->InstantiatedWidget()->GetComponent<tapfit::UISliderWidget>();
  const engine::Rect track = view->GetSlider()->GetComponent<engine::RectTransform>()->ScreenRect();
  // The slider runs from 0 to 1, so a tap a quarter of the way along the track gives 0.25, which
  // becomes the alpha directly.
  FingerTap(0, Vector2(track.x + track.width * 0.25f, track.Center().y));
  const engine::Color after = Menu()->MenuOpacityImage()->GetColor();
  EXPECT_NEAR(after.a, 0.25f, 1e-3f);
  EXPECT_EQ(Vector2(after.r, after.g), Vector2(before.r, before.g)) << "only the alpha changes";
  // The label shows one decimal and rounds the half up, so 0.25 reads 0.3 while the alpha keeps
  // the finer value.
  EXPECT_EQ(view->SliderValueText()->GetText(), "0.3");
}

TEST_F(DevMenuTest, EachKindOfViewHandsTheUsersChangeToItsCallback) {
  std::vector<std::string> heard;
  // The callbacks copy `say`, but each copy still refers to this one `heard`, which is declared
  // before the content and so outlives it.
  auto say = [&heard](std::string what) { heard.push_back(std::move(what)); };
  Content content;
  // The order of these calls fixes the row numbers used below. Row 0 is the opacity slider, so the
  // button is row 1 and the colour row is 10.
  content.AddButtonWidget("Button", "GO", [=] { say("clicked"); })
      .AddSwitchWidget("Switch", {"A", "B", "C"}, 0, [=](const std::string& item) { say("switch " + item); })
      .AddTumblerWidget("Tumbler", false, [=](bool on) { say(on ? "tumbler true" : "tumbler false"); })
      .AddInputIntWidget("Int", [=](int value) { say("int " + std::to_string(value)); })
      .AddInputFloatWidget("Float", [=](float value) { say("float " + engine::FormatValue(value)); })
      .AddInputWidget("Text", [=](const std::string& text) { say("text " + text); })
      .AddDropdownWidget(
          "Dropdown", {"x", "y", "z"}, [=](int index) { say("dropdown " + std::to_string(index)); }, 0,
          "TheDropdown")
      .AddRadiobuttonsWidget(
          "Radio", {"r0", "r1", "r2"}, [=](int index) { say("radio " + std::to_string(index)); }, 1)
      .AddSlider("Slider", 2, 0, 10, [=](float value) { say("slider " + engine::FormatValue(value)); })
      .AddColorWidget("Color", engine::Color(0.2f, 0.4f, 0.6f, 1),
                      [=](engine::Color color) { say("color a=" + engine::FormatValue(color.a)); });
  DevMenuManager::Initialize(content);
  Open();
  Step();  // the rows of nested groups settle one frame after their parents
  auto view = [&](std::size_t index) { return content.Widgets()[index]->InstantiatedWidget(); };
  // Scrolls first and works out the control's centre afterwards, since scrolling moves the control
  // on screen.
  auto tapIn = [&](std::size_t row, const engine::Component& control) {
    Reveal(*view(row)->GetTransform());
    Tap(control);
  };
  // Tapping the field gives it focus, the Step delivers the typed characters, and the tap on the
  // set button hands the value over.
  auto type = [&](std::size_t row, const std::string& text) {
    auto* input = view(row)->GetComponent<tapfit::UIInputWidget>();
    tapIn(row, *input->GetInputField());
    Engine().GetInput().TypeText(text);
    Step();
    tapIn(row, *input->SetButton());
  };

  // One user action and the exact reports it must cause, in order. The name appears in the failure
  // message.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"button",
       [&] { tapIn(1, *view(1)->GetComponent<tapfit::UIButtonWidget>()->GetButton()); },
       {"clicked"}},
      {"switch left wraps to the last, right wraps to the first",
       [&] {
         // The switch starts at index 0, "A". Left wraps to index 2, "C", and right wraps from
         // there back to index 0.
         auto* sw = view(2)->GetComponent<tapfit::UISwitchWidget>();
         tapIn(2, *sw->LeftButton());
         EXPECT_EQ(sw->SelectedText()->GetText(), "C");
         tapIn(2, *sw->RightButton());
       },
       {"switch C", "switch A"}},
      {"tumbler",
       [&] {
         auto* tumbler = view(3)->GetComponent<tapfit::UITumblerWidget>();
         EXPECT_EQ(tumbler->StateText()->GetText(), "OFF");
         tapIn(3, *tumbler->GetButton());
         EXPECT_EQ(tumbler->StateText()->GetText(), "ON");
       },
       {"tumbler true"}},
      {"int input parses whole numbers only",
       [&] {
         type(4, "12");
         // This text is not a whole number, so the set button reports nothing and "int 12" stays
         // the sole entry.
         type(4, "1.5");
       },
       {"int 12"}},
      {"float input", [&] { type(5, "1.5"); }, {"float 1.5"}},
      {"text input", [&] { type(6, "hi"); }, {"text hi"}},
      {"dropdown",
       [&] {
         auto* dropdown = view(7)->GetComponent<tapfit::UIDropdownWidget>()->GetDropdown();
         tapIn(7, *dropdown);
         ASSERT_TRUE(dropdown->IsExpanded());
         // The open list's third item has index 2. It is tapped where it stands, without another
         // scroll of the menu.
         FingerTap(0, CenterOf(*dropdown->ListItems()[2]->GetTransform()));
       },
       {"dropdown 2"}},
      {"radio buttons report a new choice only",
       [&] {
         auto* radio = view(8)->GetComponent<tapfit::UIRadioButtonsWidget>();
         EXPECT_TRUE(radio->Toggles()[1]->IsOn());
         // Starting from choice 1, the taps go to 2, 2 and 1. The second tap changes nothing, so
         // three taps give two reports.
         tapIn(8, *radio->Toggles()[2]);
         tapIn(8, *radio->Toggles()[2]);
         tapIn(8, *radio->Toggles()[1]);
       },
       {"radio 2", "radio 1"}},
      {"slider",
       [&] {
         auto* slider = view(9)->GetComponent<tapfit::UISliderWidget>()->GetSlider();
         // The track has to be measured after the scroll, or the tap would go to its old place.
         // Halfway along the range 0 to 10 gives 5.
         Reveal(*view(9)->GetTransform());
         const engine::Rect track = slider->GetComponent<engine::RectTransform>()->ScreenRect();
         FingerTap(0, Vector2(track.x + track.width * 0.5f, track.Center().y));
       },
       {"slider 5"}},
      {"colour: the alpha slider reports through the picker, its current alpha does not",
       [&] {
         auto* color = view(10)->GetComponent<tapfit::UIColorWidget>();
         engine::Slider* alpha = color->AlphaSlider()->GetSlider();
         // Moving the alpha to 0.5 is a change and is reported. Setting the current colour from
         // code is silent, and so is moving the slider to 0.3, the alpha the picker then already
         // has.
         alpha->SetValue(0.5f);
         color->SetCurrentColor(engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
         alpha->SetValue(0.3f);  // now the picker's own alpha
       },
       {"color a=0.5"}},
  };
  for (const Case& c : cases) {
    // The cases share one menu and run in order, so earlier reports are cleared to leave just
    // those of the current action.
    heard.clear();
    c.act();
    EXPECT_EQ(heard, c.expected) << c.name;
  }
  EXPECT_NE(content.GetWidget<tapfit::UIDropdownWidget>("TheDropdown"), nullptr);
  // An unknown name gives null instead of throwing.
  EXPECT_EQ(content.GetWidget<tapfit::UIDropdownWidget>("Nobody"), nullptr);
}

TEST_F(DevMenuTest, AnOptionalContentListsItsSixViewsInOrder) {
  struct Optional : tapfit::OptionalDevContent {
    Optional() : OptionalDevContent({"Day", "Night"}, 1, engine::Color::Black()) {}
    void OnUnlockAll() override {}
    void OnChangeUIUX(bool) override {}
    void OnChangeBackground(const std::string&) override {}
    void OnChangeBackgroundColor(engine::Color) override {}
  } content;
  std::vector<std::string> labels;
  // The descriptions exist as soon as the content is constructed, so the order can be checked
  // without building a menu.
  for (const auto& widget : content.Widgets())
    labels.push_back(widget->Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Прозрачность меню", "Unlock all", "UI/UX", "Background",
                                              "BackgroundColor", "Game settings"}));
}

TEST_F(DevMenuTest, ADescriptionOfAnUnknownKindStopsTheBuildAndKeepsTheViewsMadeSoFar) {
  struct Unknown : tapfit::Widget {
    Unknown() : Widget("?", {}) {}
  };
  struct Odd : Content {
    Odd() {
      AddSeparator("before");
      // A kind the menu has no view for; the builders cannot make one, so it goes into the list directly.
      const_cast<std::vector<std::unique_ptr<tapfit::Widget>>&>(Widgets()).push_back(
          std::make_unique<Unknown>());
      // Tells stopping from skipping: if the build merely passed over the unknown kind, this
      // separator would give a third view.
      AddSeparator("after");
    }
  } content;
  // Rows are built in list order, and the error does not roll back those already made.
  EXPECT_THROW(DevMenuManager::Initialize(content), engine::NotImplementedError);
  EXPECT_EQ(Views(), 2) << "the opacity slider and the first separator";
}

TEST_F(DevMenuTest, ACallbackOfAContentThatIsGoneDoesNothing) {
  auto content = std::make_unique<Content>();
  DevMenuManager::Initialize(*content);
  // Fetched while the description still exists. The view itself belongs to the canvas and stays
  // after the content is destroyed.
  engine::GameObject* view = content->Widgets()[0]->InstantiatedWidget();
  content.reset();
  Open();
  const engine::Color before = Menu()->MenuOpacityImage()->GetColor();
  // The slider stands at 0, so 0.5 is a real change that would set the background's alpha if the
  // content were alive.
  view->GetComponent<tapfit::UISliderWidget>()->GetSlider()->SetValue(0.5f);
  EXPECT_EQ(Menu()->MenuOpacityImage()->GetColor(), before);
}

}  // namespace
}  // namespace devmenu_test
