// The four shipped screen templates: each fits a portrait layout, animates in and out briefly, carries
// its texts, and lets only its buttons take pointers, so a touch anywhere else reaches the touch area.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/assets/GUIDMapper.h"
#include "core/content/ContentStorage.h"
#include "core/content/GuiScreenType.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LoseScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/WinScreen.h"
#include "gui/GuiVisualController.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"

namespace shipped_screens_test {
namespace {

using engine::GameObject;
using tapfit::GuiScreenType;

// The tests read the templates themselves: nothing is instantiated and no frame is stepped, so
// what they check is the shipped data, not its state at run time.
class ShippedScreensTest : public testsupport::EngineTest {
 protected:
  ShippedScreensTest() {
    const std::string assets = testsupport::ShippedAssetsPath();
    Engine().GetApplication().SetDataPath(assets);
    Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
    tapfit::GUIDMapper::RuntimeInitialize();
  }

  // Collects the strings of the text components under the root, in the order the search returns
  // them.
  static std::vector<std::string> Texts(const GameObject& root) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren(texts, true);
    std::vector<std::string> result;
    for (const engine::Text* text : texts)
      result.push_back(text->GetText());
    return result;
  }
};

TEST_F(ShippedScreensTest, EveryScreenIsAPortraitCanvasWithShortAnimatedCellsAndOnlyButtonsTakePointers) {
  struct Case {
    GuiScreenType type;
    // Texts that must be present. The screen may carry others as well, which do not fail the test.
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {GuiScreenType::Start, {"TAPFIT", "TAP TO START"}},
      {GuiScreenType::Game, {"LEVEL 1"}},
      {GuiScreenType::Loose, {"MISSED!", "RESTART"}},
      {GuiScreenType::Win, {"LEVEL COMPLETE!", "CONTINUE"}},
  };
  for (const Case& c : cases) {
    // Adds the screen's name to failures inside the loop, which would otherwise look alike for the
    // four cases.
    SCOPED_TRACE(engine::EnumName(c.type));
    const engine::Ref<GameObject> screen = tapfit::ContentStorage::Instance().PrefabByType(c.type);
    // A failed ASSERT leaves the whole test, so the cases after this one are not checked; a failed
    // EXPECT lets the loop go on.
    ASSERT_TRUE(screen);
    const auto* scaler = screen->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080, 1920));

    const auto* visual = screen->GetComponent<tapfit::GuiVisualController>();
    ASSERT_NE(visual, nullptr);
    // Three cells are the minimum: two would fail, four pass.
    EXPECT_GE(visual->items.size(), 3u);
    for (const tapfit::GuiVisualController::ShowInfo& cell : visual->items) {
      EXPECT_NE(cell.Cell(), nullptr);
      // The bounds are inclusive: a duration of exactly 0.2 or 0.4 seconds passes, 0.5 does not.
      EXPECT_GE(cell.showDuration, 0.2f);
      EXPECT_LE(cell.showDuration, 0.4f);
      EXPECT_GE(cell.hideDuration, 0.2f);
      EXPECT_LE(cell.hideDuration, 0.4f);
    }

    const std::vector<std::string> texts = Texts(*screen);
    // Whole strings are compared and order is ignored: "LEVEL 10" would not count as "LEVEL 1".
    for (const std::string& text : c.texts)
      EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    std::vector<engine::Graphic*> graphics;
    screen->GetComponentsInChildren(graphics, true);
    for (const engine::Graphic* graphic : graphics) {
      if (!graphic->RaycastTarget()) continue;
      // The Button has to be on the graphic's own object. A label on a child of the button
      // therefore needs its raycast target turned off, or it is reported here by name.
      EXPECT_NE(graphic->GetComponent<engine::Button>(), nullptr) << graphic->Name() << " takes pointers";
    }
  }
}

TEST_F(ShippedScreensTest, TheScreensCarryTheirComponentsAndTheEndScreensButtonsSitInTheLowerHalf) {
  auto root = [](GuiScreenType type) { return tapfit::ContentStorage::Instance().PrefabByType(type); };
  EXPECT_NE(root(GuiScreenType::Start)->GetComponent<tapfit::StartScreen>(), nullptr);
  const auto* game = root(GuiScreenType::Game)->GetComponent<tapfit::GameScreen>();
  ASSERT_NE(game, nullptr);
  // The template has to have these three references wired up; an empty one makes the whole
  // condition false.
  EXPECT_TRUE(game->restartButton && game->progressBar && game->levelText);
  const auto* lose = root(GuiScreenType::Loose)->GetComponent<tapfit::LoseScreen>();
  ASSERT_NE(lose, nullptr) << "restart returns to the game screen";
  const auto* win = root(GuiScreenType::Win)->GetComponent<tapfit::WinScreen>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->winEffect);
  // At least four children are needed under the effect; exactly three fail.
  EXPECT_GT(win->winEffect->GetTransform()->ChildCount(), 3);

  // Raw pointers let both buttons share one check, and an unset reference shows up as null in the
  // assert below.
  for (const engine::Button* button : {lose->restartButton.Get(), win->continueButton.Get()}) {
    ASSERT_NE(button, nullptr);
    const auto* rect = button->GetComponent<engine::RectTransform>();
    // Anchors are fractions of the parent with y growing upwards, so an upper anchor below 0.5
    // keeps both anchors in the lower half. An anchor at exactly 0.5 fails.
    EXPECT_LT(rect->AnchorMax().y, 0.5f) << button->Name();
  }
  // The game screen's restart sits in the top right corner.
  const auto* restart = game->restartButton->GetComponent<engine::RectTransform>();
  // (1, 1) is the parent's top right corner. Only the lower anchor is compared, not the button's
  // offset from it.
  EXPECT_EQ(restart->AnchorMin(), engine::Vector2(1, 1));
}

}  // namespace
}  // namespace shipped_screens_test
