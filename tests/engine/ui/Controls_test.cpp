// The interactive controls as a finger drives them through the UI event system: slider values from the
// pointer (clamped, whole numbers), toggle groups keeping one choice, the dropdown's list over everything
// and closed by a press outside, the input field edited from the frame's text input, the layout group
// with its scroll view, and the colour picker's reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

namespace controls_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Rect;
using engine::Vector2;

class ControlsTest : public testsupport::EngineTest {
 protected:
  // The screen is 1000 by 1000 pixels, so the positions used by the tests, up to 900, lie on it.
  ControlsTest() {
    Engine().GetApplication().SetScreenSize(1000, 1000);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // An object with an image at `rect` (screen pixels; one canvas unit per pixel), under `parent`.
  GameObject* Element(const char* name, Rect rect, GameObject* parent = nullptr) {
    // Anchors and pivot at zero make the anchored position the lower left corner, measured from
    // the parent's lower left corner, and the size delta the full size. The image gives the
    // pointer something to hit.
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent((parent ? parent : canvas)->GetTransform());
    auto* layout = object->AddComponent<engine::RectTransform>();
    layout->SetAnchorMin({0, 0});
    layout->SetAnchorMax({0, 0});
    layout->SetPivot({0, 0});
    layout->SetAnchoredPosition(rect.Position());
    layout->SetSizeDelta(rect.Size());
    object->AddComponent<engine::Image>();
    return object;
  }

  // The text is only queued by TypeText; the step lets the focused field consume it. Key does the
  // same for editing keys.
  void Type(const std::string& text) {
    Engine().GetInput().TypeText(text);
    Step();
  }
  void Key(KeyCode key) {
    Engine().GetInput().PressTextKey(key);
    Step();
  }

  GameObject* canvas;
};

// --- Slider ---------------------------------------------------------------------------------------

TEST_F(ControlsTest, ASliderClampsRoundsAndReportsOnlyChanges) {
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    float start, set;
    float expected;
    std::vector<float> reported;
  };
  // The fields are min, max, whole, start, set, expected value and expected reports. In the last
  // case the range runs from 5 down to 1, so setting 9 clamps to 5, the larger end, although it
  // was given as the minimum.
  const Case cases[] = {
      {"inside the range", 0, 1, false, 0, 0.25f, 0.25f, {0.25f}},
      {"above the maximum", 0, 1, false, 0.5f, 7, 1, {1}},
      {"below the minimum", -2, 2, false, 0, -9, -2, {-2}},
      {"whole numbers round", 0, 10, true, 0, 3.6f, 4, {4}},
      {"the same value again", 0, 1, false, 0.5f, 0.5f, 0.5f, {}},
      {"a reversed range is still a range", 5, 1, false, 2, 9, 5, {5}},
  };
  for (const Case& c : cases) {
    auto* slider = Element(c.name, {0, 0, 100, 10})->AddComponent<engine::Slider>();
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    // The start value is written silently and the listener is added afterwards, so the reports
    // come from the SetValue under test alone.
    slider->SetValueWithoutNotify(c.start);
    std::vector<float> reported;
    slider->OnValueChanged().Add([&reported](float value) { reported.push_back(value); });
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.expected) << c.name;
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

TEST_F(ControlsTest, ASliderFollowsThePressAndTheDragAlongItsRectangle) {
  auto* slider = Element("Slider", {100, 100, 400, 40})->AddComponent<engine::Slider>();
  std::vector<float> reported;
  slider->OnValueChanged().Add([&reported](float value) { reported.push_back(value); });

  auto* whole = Element("Whole", {100, 300, 400, 40})->AddComponent<engine::Slider>();
  whole->SetMaxValue(10);
  whole->SetWholeNumbers(true);

  // The value is the pointer's distance along the rectangle: (200 - 100) / 400 = 0.25, then (400 -
  // 100) / 400 = 0.75. At 900 the result would be 2, which clamps to 1, and the release at the
  // same place changes nothing and so reports nothing.
  FingerDown(0, {200, 120});  // a quarter along
  FingerMove(0, {400, 120});  // three quarters: a drag
  FingerMove(0, {900, 120});  // past the end
  FingerUp(0, {900, 120});
  EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.75f, 1.0f}));

  // (248 - 100) / 400 = 0.37, which is 3.7 on the range up to 10 and rounds to 4.
  FingerTap(1, {248, 320});  // 37 % of 0..10
  EXPECT_EQ(whole->Value(), 4);
}

// --- Toggle and ToggleGroup -----------------------------------------------------------------------

TEST_F(ControlsTest, AToggleGroupKeepsOneChoiceAndOnlyAllowsNoneWhenItSaysSo) {
  // Runs the same taps under both settings of the group. They differ only in the second tap on the
  // chosen toggle: it stays on without a report, or goes off and reports it.
  for (const bool allowSwitchOff : {false, true}) {
    auto* group = Element("Group", {0, 0, 0, 0})->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
      // The toggles are 80 high and start 100 apart, so the second covers y 100 to 180 and the
      // taps at y 140 land on it.
      auto* toggle = Element("Toggle", {0, 100.0f * i, 100, 80})->AddComponent<engine::Toggle>();
      toggle->SetGroup(group);
      toggle->OnValueChanged().Add(
          [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
      toggles.push_back(toggle);
    }
    // Gives the group a first choice, so that the tap has something to switch off. The reports of
    // this setup are dropped right after.
    toggles[0]->SetIsOn(true);
    changes.clear();

    FingerTap(0, {50, 140});  // the second toggle
    // The order matters here: the old choice reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{toggles[1]}));

    changes.clear();
    FingerTap(0, {50, 140});  // the chosen one again
    EXPECT_EQ(toggles[1]->IsOn(), allowSwitchOff ? false : true) << allowSwitchOff;
    EXPECT_EQ(changes, allowSwitchOff ? std::vector<std::string>{"1 off"} : std::vector<std::string>{});
    engine::DestroyImmediate(group->GetGameObject());
    // The toggles are children of the canvas and not of the group's object, so destroying the
    // group leaves them behind. They must go too, or the next round's toggles would lie over them
    // at the same places.
    for (engine::Toggle* toggle : toggles)
      engine::DestroyImmediate(toggle->GetGameObject());
  }
}

// --- Dropdown -------------------------------------------------------------------------------------

class DropdownTest : public ControlsTest {
 protected:
  // The dropdown covers y 800 to 860 and the button y 600 to 800, directly beneath it, where the
  // list opens. Sorting order 500 puts the button over the dropdown's own canvas, so a list that
  // merely kept that canvas's order would lose the taps to the button.
  DropdownTest() {
    GameObject* object = Element("Dropdown", {100, 800, 300, 60});
    dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->AddOptions({"Red", "Green", "Blue"});
    dropdown->OnValueChanged().Add([this](int index) { chosen.push_back(index); });
    // A button under where the list opens, on a canvas sorted above the dropdown's.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<engine::Canvas>()->SetSortingOrder(500);
    below = Element("Below", {100, 600, 300, 200}, top)->AddComponent<engine::Button>();
    below->OnClick().Add([this] { ++belowClicks; });
  }

  // The entries exist while the list is open, so the dropdown has to be expanded and the index
  // within ListItems.
  Vector2 ItemCenter(int index) const {
    return dropdown->ListItems()[index]->GetComponent<engine::RectTransform>()->ScreenRect().Center();
  }

  engine::Dropdown* dropdown;
  engine::Button* below;
  std::vector<int> chosen;
  int belowClicks = 0;
};

TEST_F(DropdownTest, ATapOpensTheListOverEverythingAndAnEntryIsChosenAndClosesIt) {
  FingerTap(0, {200, 830});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->ListItems().size(), 3u);
  // The second entry lies over the button of the higher canvas, and the tap reaches the entry.
  const Vector2 green = ItemCenter(1);
  // Checks the premise of the test: the tapped point really is on the button too, so zero button
  // clicks means that the list was on top.
  EXPECT_TRUE(below->GetComponent<engine::RectTransform>()->ScreenRect().Contains(green));
  FingerTap(0, green);
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(belowClicks, 0);
  // The list object is removed at the end of a frame, so one more step has to pass before the
  // search by name can come back empty.
  Step();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(engine::GameObject::Find("Dropdown List"), nullptr) << "the list is gone at the end of the frame";
}

TEST_F(DropdownTest, APressOutsideTheListClosesItWithoutAChoiceAndReachesNothingBelow) {
  FingerTap(0, {200, 830});
  ASSERT_TRUE(dropdown->IsExpanded());
  FingerTap(0, {800, 100});  // far from the list
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(chosen.empty());
  // With nothing chosen yet the value is -1, and closing the list from outside leaves it so and
  // reports nothing.
  EXPECT_EQ(dropdown->Value(), -1);

  FingerTap(0, {200, 830});
  FingerTap(0, {120, 610});  // on the button of the higher canvas, just below the list
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(belowClicks, 0) << "the press that closes the list is taken by it";
}

// Options 0 to 2 exist, so 2 is accepted while 7 becomes -1 and logs a warning. The change to -1
// is reported like any other, and the listener gets the stored value, not the 7 that was asked
// for.
TEST_F(DropdownTest, AValueOutsideTheOptionsReadsAsNone) {
  dropdown->SetValue(2);
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(chosen, (std::vector<int>{2, -1}));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "outside its 3 options"));
}

// --- InputField -----------------------------------------------------------------------------------

class InputFieldTest : public ControlsTest {
 protected:
  // The field covers x 100 to 500 and y 100 to 160. The second element is a plain image that gives
  // a press something other than the field to land on.
  InputFieldTest() {
    GameObject* object = Element("Field", {100, 100, 400, 60});
    field = object->AddComponent<engine::InputField>();
    field->OnEndEdit().Add([this](const std::string& text) { ended.push_back(text); });
    Element("Elsewhere", {600, 600, 100, 100});
  }

  engine::InputField* field;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesAndTheTextQueueEditsAtTheCaretUntilReturn) {
  field->SetText("old");
  FingerTap(0, {200, 120});
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(field->SelectedText(), "old") << "focusing selects the whole text";

  // Typing over the selected "old" replaces all of it. The caret counts characters, so it stands
  // at 5 although the text takes six bytes.
  Type("héllo");  // replaces the selection; a two-byte character counts as one
  EXPECT_EQ(field->GetText(), "héllo");
  EXPECT_EQ(field->CaretPosition(), 5);
  // Backspace leaves "héll" with the caret at 4, and the two arrows take it to 2, between "é" and
  // the first "l". The X goes in there and the caret moves to 3.
  Key(KeyCode::Backspace);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Type("X");
  EXPECT_EQ(field->GetText(), "héXll");

  // Shift and an arrow grow the selection; typing replaces it.
  Engine().GetInput().PressKey(KeyCode::LeftShift);
  // Shift stays held over both steps, so the selection grows from the caret at 3 back to 1 and
  // covers "éX". Deleting it leaves the caret at 1, after the "h".
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Engine().GetInput().ReleaseKey(KeyCode::LeftShift);
  EXPECT_EQ(field->SelectedText(), "éX");
  Key(KeyCode::Delete);
  EXPECT_EQ(field->GetText(), "hll");

  // Text and Return are queued for the same frame and handled in that order: the "!" goes in at
  // the caret, giving "h!ll", and then the edit ends with the finished text.
  Engine().GetInput().TypeText("!");
  Engine().GetInput().PressTextKey(KeyCode::Return);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"h!ll"}));
  // Without focus the field takes no text, so the queue leaves it unchanged.
  Type("ignored");
  EXPECT_EQ(field->GetText(), "h!ll");
}

TEST_F(InputFieldTest, ContentTypesDropWhatTheyRefuse) {
  struct Case {
    engine::InputContentType type;
    const char* typed;
    const char* expected;
  };
  // The integer type keeps the leading minus and drops the second one, the point and the letter.
  // The decimal type keeps the first point only, and the minus at the end is refused. The
  // alphanumeric type loses the space, the minus and the underscore.
  const Case cases[] = {
      {engine::InputContentType::Standard, "-1.5a", "-1.5a"},
      {engine::InputContentType::IntegerNumber, "-1-2.5x", "-125"},
      {engine::InputContentType::DecimalNumber, "-1.2.5-", "-1.25"},
      {engine::InputContentType::Alphanumeric, "a b-1_Z", "ab1Z"},
  };
  for (const Case& c : cases) {
    field->SetText("");
    field->SetContentType(c.type);
    // The field takes text only while focused, so each case opens an edit from code and closes it
    // again before the next case changes the text and the type.
    field->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field->GetText(), c.expected) << c.typed;
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  FingerTap(0, {200, 120});
  Type("12");
  FingerTap(0, {650, 650});
  // A press on another element ends the edit just as Return does: focus is lost and the text is
  // reported once.
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
}

// --- Layout group and scroll view -----------------------------------------------------------------

TEST_F(ControlsTest, ALayoutGroupStacksItsRowsAndTheScrollViewDragsThemWithinTheirLength) {
  // Content hangs from the top edge of a window 300 high and spans its full width. Its own height
  // starts at 0 and is set by the layout group through fitHeight, which gives the scroll view its
  // length.
  GameObject* window = Element("Window", {0, 0, 400, 300});
  auto* scroll = window->AddComponent<engine::ScrollRect>();
  GameObject* content = GameObject::Create("Content");
  content->GetTransform()->SetParent(window->GetTransform());
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  contentRect->SetAnchorMin({0, 1});
  contentRect->SetAnchorMax({1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 0});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->padding.top = 20;
  layout->padding.left = 5;
  layout->fitHeight = true;
  scroll->SetContent(contentRect);
  std::vector<engine::RectTransform*> rows;
  for (int i = 0; i < 5; ++i) {
    GameObject* row = Element("Row", {0, 0, 50, 100}, content);
    rows.push_back(row->GetComponent<engine::RectTransform>());
  }
  // An inactive row takes neither height nor spacing, so the fifth row moves up to the fourth
  // place. The following step lets the layout run before positions are read.
  rows[3]->GetGameObject()->SetActive(false);  // left out
  Step();

  // Four rows of 100, three gaps of 10 and the top padding make 450. Heights count upwards, so the
  // first row starts at 300 - 20 - 100 = 180 and the next one 110 lower, at 70. The rows were made
  // 50 wide but are stretched to the window's 400 less the left padding of 5.
  EXPECT_EQ(contentRect->SizeDelta().y, 20 + 4 * 100 + 3 * 10);
  EXPECT_EQ(rows[0]->ScreenRect(), Rect(5, 180, 395, 100));
  EXPECT_EQ(rows[1]->ScreenRect(), Rect(5, 70, 395, 100));
  EXPECT_EQ(rows[4]->ScreenRect().y, 300 - 20 - 3 * 110 - 100);

  FingerDown(0, {200, 100});
  // Dragging up moves the content up and brings the lower rows into view. The pointer travels 800
  // pixels in all, but the content stops at 150, the part of its 450 that does not fit into the
  // window, and there the normalized position is 1.
  FingerMove(0, {200, 150});
  FingerMove(0, {200, 900});  // far past the end
  FingerUp(0, {200, 900});
  EXPECT_EQ(scroll->ScrollRange(), 450 - 300);
  EXPECT_EQ(contentRect->AnchoredPosition().y, 150);
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

// --- ColorPicker ----------------------------------------------------------------------------------

TEST_F(ControlsTest, AColorPickerReportsTheUsersPicksButNotTheProgramsWrites) {
  auto* picker = Element("Picker", {0, 0, 200, 200})->AddComponent<engine::ColorPicker>();
  std::vector<engine::Color> reported;
  picker->OnColorChanged().Add([&reported](engine::Color color) { reported.push_back(color); });

  picker->SetCurrentColor({1, 0, 0, 0.5f});
  EXPECT_TRUE(reported.empty());
  // SetAlpha reports like a pick by the user, but only when the alpha changes. SetCurrentColor
  // reports nothing even when it changes the colour.
  picker->SetAlpha(0.5f);
  EXPECT_TRUE(reported.empty()) << "the alpha it already has";
  picker->SetAlpha(1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported.back(), engine::Color(1, 0, 0, 1));

  // Saturation runs along x and value along y: 100 / 200 = 0.5 and 150 / 200 = 0.75. The hue is
  // still red from the colour set before, so red equals the value, 0.75, and green is 0.75 * (1 -
  // 0.5) = 0.375.
  FingerTap(0, {100, 150});  // half saturation, three quarters value
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(picker->S(), 0.5f, 1e-5f);
  EXPECT_NEAR(picker->V(), 0.75f, 1e-5f);
  EXPECT_NEAR(reported.back().r, 0.75f, 1e-5f);
  EXPECT_NEAR(reported.back().g, 0.375f, 1e-5f);
}

}  // namespace
}  // namespace controls_test
