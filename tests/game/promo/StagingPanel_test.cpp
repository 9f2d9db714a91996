// The staging menu of the shipped game, from Scenes/Main through the real UI event system: its open button
// in a debug build and none in a release, the game paused while it is open, the level dropdown replacing
// the level at once, the floor and figure materials changed on what exists, and a colour scheme applied
// and reverted.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/content/LevelType.h"
#include "devmenu/DevCanvas.h"
#include "devmenu/DevMenu.h"
#include "devmenu/DraggableButton.h"
#include "devmenu/colors/UIColorSchemesWidget.h"
#include "devmenu/views/UIDropdownWidget.h"
#include "engine/java/JavaValue.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectOps.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/promo/CheatPanelInitializer.h"
#include "game/promo/UaPanel.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace staging_panel_test {
namespace {

using tapfit::DevCanvas;
using tapfit::LevelType;

class StagingPanelTest : public testsupport::EngineTest {
 protected:
  explicit StagingPanelTest(engine::EngineOptions options = {}) : EngineTest(options) {
    engine::Random::InitState(11);
  }

  static DevCanvas* Canvas() {
    std::vector<DevCanvas*> canvases;
    engine::FindObjectsOfType(canvases, true);
    return canvases.empty() ? nullptr : canvases.front();
  }
  static tapfit::UaPanel* Panel() {
    auto* initializer = engine::FindObjectOfType<tapfit::CheatPanelInitializer>();
    return initializer ? initializer->Panel() : nullptr;
  }
  bool MenuOpen() const { return Canvas()->GetDevMenu()->GetGameObject()->ActiveSelf(); }

  // Started, with the start screen settled and the menu built.
  void StartGame() {
    ASSERT_TRUE(game.Start());
    ASSERT_NE(game.WaitForScreen(tapfit::GuiScreenType::Start), nullptr);
    ASSERT_NE(Canvas(), nullptr);
    ASSERT_NE(Panel(), nullptr);
  }
  void OpenMenu() {
    game.Tap(game.CenterOf(*Canvas()->ButtonDevMenu()));
    game.Step(2);
    ASSERT_TRUE(MenuOpen());
  }
  void CloseMenu() { game.Press(*Canvas()->GetDevMenu()->CloseButton()); }

  // Chooses entry `index` of the dropdown named `name` of the panel, as a finger does.
  void Choose(const char* name, int index) {
    auto* view = Panel()->GetWidget<tapfit::UIDropdownWidget>(name);
    ASSERT_NE(view, nullptr) << name;
    ChooseIn(*view->GetDropdown(), index);
  }
  void ChooseIn(engine::Dropdown& dropdown, int index) {
    Reach(dropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    game.Tap(game.CenterOf(*dropdown.ListItems()[index]->GetTransform()));
    game.Step();
  }
  // Scrolls the menu until `control` is well inside the screen (rows low in the list go up first, and a
  // dropdown's list has room to open), then taps it.
  void Reach(const engine::Component& control) {
    auto* scroll = Canvas()->GetDevMenu()->GetComponentInChildren<engine::ScrollRect>();
    for (float position = 0; position <= 1.0f && !OnScreen(control); position += 0.125f)
      scroll->SetVerticalNormalizedPosition(position);
    game.Tap(game.CenterOf(control));
  }
  static bool OnScreen(const engine::Component& element) {
    const engine::Rect rect = element.GetGameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    return rect.y > 100 && rect.y + rect.height < testsupport::ShippedGame::kScreenHeight - 250;
  }

  // The "level_start" events sent since the test began, as "level attempt".
  std::vector<std::string> LevelStarts() const {
    std::vector<std::string> starts;
    for (const auto& call : java->Calls()) {
      if (call.method != "ZnAppsflyerLogRichEvent" || call.args.size() < 4 ||
          !(call.args[0] == engine::JavaValue("level_start")))
        continue;
      const engine::JavaStringArray& values = call.args[3].AsStringArray();
      starts.push_back(values.at(0).value_or("?") + " " + values.at(1).value_or("?"));
    }
    return starts;
  }

  static std::vector<engine::Material*> MaterialsTagged(const char* tag, bool includeInactive = false) {
    std::vector<engine::MeshRenderer*> renderers;
    engine::FindObjectsOfType(renderers, includeInactive);
    std::vector<engine::Material*> materials;
    for (engine::MeshRenderer* renderer : renderers) {
      if (renderer->GetGameObject()->CompareTag(tag)) materials.push_back(renderer->GetMaterial().Get());
    }
    return materials;
  }
  static engine::Material* Shipped(const char* name) {
    return engine::Resources::Load<engine::Material>(std::string("Materials/") + name).Get();
  }

  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
};

TEST_F(StagingPanelTest, ADebugBuildShowsTheOpenButtonAndTheMenuPausesTheGameWhileOpen) {
  StartGame();
  EXPECT_TRUE(Canvas()->ButtonDevMenu()->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(MenuOpen());
  OpenMenu();
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  const engine::Vector3 frozen = game.CurrentObject()->movingObject->Position();
  game.Step(30);
  EXPECT_EQ(game.CurrentObject()->movingObject->Position(), frozen) << "the key object waits";
  CloseMenu();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  game.Step(5);
  EXPECT_NE(game.CurrentObject()->movingObject->Position(), frozen);
}

TEST_F(StagingPanelTest, TheLevelDropdownReplacesTheLevelAtOnceWithAFirstAttempt) {
  StartGame();
  game.Levels()->StartLevel(LevelType::Level2);
  const int savedPlace = game.Levels()->SavedProgress().currentLevelIndex;
  OpenMenu();
  Choose("Level", 4);
  EXPECT_EQ(game.Levels()->CurrentLevelIndex(), 4);
  EXPECT_EQ(Panel()->ChosenLevel(), LevelType::Level5);
  EXPECT_EQ(LevelStarts(), (std::vector<std::string>{"1 1", "2 1", "5 1"}));
  EXPECT_EQ(game.Levels()->SavedProgress().currentLevelIndex, savedPlace) << "the saved place stays";
}

TEST_F(StagingPanelTest, MaterialsChangeOnTheObjectsThatExistAndALaterLevelShowsItsOwn) {
  StartGame();
  game.Levels()->StartLevel(LevelType::Level4);
  game.Step();  // the level sets out its objects
  // The first pig up, as if the barn, roof and haystack were placed; the second is still to come.
  const std::vector<engine::Ref<tapfit::MovableObject>>& units = game.CurrentLevel()->movableObjects;
  ASSERT_EQ(units.size(), 5u);
  units[3]->GetGameObject()->SetActive(true);
  OpenMenu();
  Choose("Floor", 1);
  Choose("Pig", 2);
  EXPECT_EQ(MaterialsTagged("LevelFloor"), (std::vector<engine::Material*>{Shipped("Snow")}));
  const std::vector<engine::Material*> pigs = MaterialsTagged("Pig");
  ASSERT_EQ(pigs.size(), 10u) << "one pig of ten parts";
  for (engine::Material* material : pigs)
    EXPECT_EQ(material, Shipped("White"));
  units[4]->GetGameObject()->SetActive(true);
  EXPECT_EQ(MaterialsTagged("Pig").size(), 20u);
  EXPECT_EQ(MaterialsTagged("Pig").back(), Shipped("Pig")) << "the pig that was not out keeps its own";

  Choose("Level", 3);  // Level4 again, made afresh from its template
  EXPECT_EQ(MaterialsTagged("LevelFloor"), (std::vector<engine::Material*>{Shipped("Grass")}));
  const std::vector<engine::Material*> fresh = MaterialsTagged("Pig", true);
  ASSERT_FALSE(fresh.empty()) << "its pigs wait inactive for their turn";
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), Shipped("White")), 0);
}

TEST_F(StagingPanelTest, AColourSchemeIsAppliedAndReverted) {
  StartGame();
  engine::Material* grass = Shipped("Grass");
  const engine::Color authored = grass->MainColor();
  OpenMenu();
  std::vector<tapfit::UIColorSchemesWidget*> views;
  engine::FindObjectsOfType(views);
  ASSERT_EQ(views.size(), 1u);
  tapfit::UIColorSchemesWidget* view = views.front();
  ASSERT_EQ(view->CurrentScheme()->SchemeName(), "Floor: grass") << "the first scheme at the first opening";
  EXPECT_EQ(grass->MainColor(), authored) << "its first preset is the authored colour";

  ChooseIn(*view->PresetsList(), 2);  // Autumn
  EXPECT_NE(grass->MainColor(), authored);
  EXPECT_EQ(grass->MainColor(), view->CurrentPreset()->Colors[0]);
  Reach(*view->RevertButton());
  EXPECT_EQ(grass->MainColor(), authored);
}

class ReleaseStagingPanelTest : public StagingPanelTest {
 protected:
  ReleaseStagingPanelTest() : StagingPanelTest(ReleaseBuild()) {}
};

TEST_F(ReleaseStagingPanelTest, AReleaseBuildBuildsNoMenu) {
  ASSERT_TRUE(game.Start());
  game.Step(10);
  EXPECT_EQ(Canvas(), nullptr);
  EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace staging_panel_test
