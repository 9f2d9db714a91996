// The progress bar alone: the clamp, the fill's right anchor between its two ends, the label's value in
// its three forms, the fill switched off at zero, and the value range refused without a label.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Errors.h"
#include "engine/log/LogEntry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/ProgressBar.h"
#include "support/EngineTest.h"
#include "support/ScopedCulture.h"

namespace progress_bar_test {
namespace {

using engine::GameObject;
using tapfit::ProgressBar;

// Builds a bar with a fill but no label. The label stays out of the common setup because the value
// range must be refused without one, so tests that read text call AddLabel first.
class ProgressBarTest : public testsupport::EngineTest {
 protected:
  ProgressBarTest() {
    GameObject* root = GameObject::Create("Bar");
    root->AddComponent<engine::Canvas>();
    bar = root->AddComponent<ProgressBar>();
    GameObject* fillObject = GameObject::Create("Fill");
    fillObject->GetTransform()->SetParent(root->GetTransform());
    fill = fillObject->AddComponent<engine::RectTransform>();
    // The vertical anchors are set to 0.2 and 0.8, away from the usual 0 and 1, so a bar that
    // overwrote them would be noticed.
    fill->SetAnchorMin({0, 0.2f});
    fill->SetAnchorMax({0, 0.8f});
    image = fillObject->AddComponent<engine::Image>();
    bar->fillTransform = fill;
    bar->fillImage = image;
  }

  // Creates the label below the bar and hooks it up. This has to happen before the value range is
  // touched, as its getters and setters throw while progressValueLabel is unset.
  engine::Text* AddLabel() {
    GameObject* labelObject = GameObject::Create("Label");
    labelObject->GetTransform()->SetParent(bar->GetTransform());
    engine::Text* label = labelObject->AddComponent<engine::Text>();
    bar->progressValueLabel = label;
    return label;
  }

  ProgressBar* bar = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(ProgressBarTest, ProgressIsClampedAndMovesTheFillsRightAnchorOnly) {
  bar->minAnchor = 0.1f;
  bar->maxAnchor = 0.9f;
  struct Case {
    float set;
    float stored;
    float anchor;
  };
  // The anchor is minAnchor plus progress times the distance to maxAnchor: 0.1 + 0.5 * 0.8 = 0.5.
  // A progress of 1.7 is held at 1 and gives 0.9, and -0.2 is held at 0 and gives 0.1.
  for (const Case& c : {Case{0.5f, 0.5f, 0.5f}, Case{1.7f, 1.0f, 0.9f}, Case{-0.2f, 0.0f, 0.1f}}) {
    SCOPED_TRACE(c.set);
    bar->SetProgress(c.set);
    EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, c.anchor);
    EXPECT_FLOAT_EQ(fill->AnchorMax().y, 0.8f);
    EXPECT_EQ(fill->AnchorMin(), engine::Vector2(0, 0.2f));
  }
}

TEST_F(ProgressBarTest, TheLabelShowsTheMappedValueWholeGeneralOrFormatted) {
  engine::Text* label = AddLabel();
  struct Case {
    bool whole;
    const char* format;
    const char* culture;
    float min, max, progress;
    const char* shown;
  };
  // The shown value is min + progress * (max - min). A progress of 0.99 over 0 to 10 gives 9.9,
  // shown whole as 9; over 0 to -10 it gives -9.9, shown as -9 where rounding down would give -10.
  const Case cases[] = {
      {true, "", "en-US", 0, 10, 0.99f, "9"},       // truncated toward zero
      {true, "", "en-US", 0, -10, 0.99f, "-9"},     // toward zero below it too
      {false, "", "de-DE", 0, 10, 0.25f, "2.5"},    // general form, invariant whatever the culture
      {false, "F1", "de-DE", 0, 10, 0.25f, "2,5"},  // the authored format in the current culture
      {false, "0.00", "en-US", 0, 100, 0.5f, "50.00"},
  };
  // One bar and one label serve every case, so each pass sets all of its settings anew. The
  // culture is scoped to the pass as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    tapfit_test::ScopedCulture culture(c.culture);
    bar->isWholeProgressValue = c.whole;
    bar->progressValueFloatFormat = c.format;
    bar->SetMinProgressValue(c.min);
    bar->SetMaxProgressValue(c.max);
    // Progress is set last, once range and format are in place, so the text read next belongs to
    // this case.
    bar->SetProgress(c.progress);
    EXPECT_EQ(label->GetText(), c.shown);
  }
}

TEST_F(ProgressBarTest, AFormatThatDoesNotFitANumberIsLoggedAndTheGeneralFormShown) {
  engine::Text* label = AddLabel();
  bar->progressValueFloatFormat = "D2";  // whole numbers only
  // The minimum keeps its default, so half of the range up to 10 comes out as 5.
  bar->SetMaxProgressValue(10);
  bar->SetProgress(0.5f);
  EXPECT_EQ(label->GetText(), "5");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "progressValueFloatFormat \"D2\""));
}

TEST_F(ProgressBarTest, TheFillIsOffAtZeroOnlyWhenAskedTo) {
  struct Case {
    bool disableOnZero;
    float progress;
    bool enabled;
  };
  // The cases share one image, so their order counts: the second also shows that a fill switched
  // off at zero comes back on at 0.01. The last one leaves the fill on at zero because the flag is
  // clear.
  for (const Case& c :
       {Case{true, 0, false}, Case{true, 0.01f, true}, Case{true, 1, true}, Case{false, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.disableOnZero << " " << c.progress);
    bar->shouldDisableFillOnZeroProgress = c.disableOnZero;
    bar->SetProgress(c.progress);
    EXPECT_EQ(image->Enabled(), c.enabled);
  }
}

TEST_F(ProgressBarTest, TheValueRangeWithoutALabelIsAnInvalidOperation) {
  struct Case {
    std::function<void()> use;
    const char* message;
  };
  const Case cases[] = {
      {[this] { (void)bar->MinProgressValue(); }, "Can't get min progress value without value label"},
      {[this] { bar->SetMinProgressValue(1); }, "Can't set min progress value without value label"},
      {[this] { (void)bar->MaxProgressValue(); }, "Can't get max progress value without value label"},
      {[this] { bar->SetMaxProgressValue(1); }, "Can't set max progress value without value label"},
  };
  // ADD_FAILURE records a call that did not throw and lets the loop go on to the remaining cases.
  // Only InvalidOperationError is caught, so an exception of another type ends the test as a
  // failure.
  for (const Case& c : cases) {
    try {
      c.use();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const engine::InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // The same bar accepts the range once it has a label, so the refused calls above left nothing
  // broken behind.
  AddLabel();
  bar->SetMaxProgressValue(10);
  EXPECT_FLOAT_EQ(bar->MaxProgressValue(), 10);
}

}  // namespace
}  // namespace progress_bar_test
