/*
 * Checks the table of sorting layers and how a canvas refers to it. A layer has an id, which stays
 * with its name, and a value, which is its current place in the table. SetLayers replaces the
 * order for existing canvases too, so what a canvas reports depends on the table at the time of
 * asking. The table can come from code or from a settings asset.
 */
#include "engine/ui/SortingLayer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::LogType;
using engine::SortingLayer;

// Each entry reads name, id, value: "Popups 2 0" is the layer with id 2 at the bottom of the
// table.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const SortingLayer& layer : SortingLayer::Layers())
    names.push_back(layer.name + " " + std::to_string(layer.id) + " " + std::to_string(layer.value));
  return names;
}

class SortingLayerTest : public testsupport::EngineTest {};

TEST_F(SortingLayerTest, LayersKeepTheirIdsWhenTheTableIsReordered) {
  EXPECT_EQ(Names(), std::vector<std::string>{"Default 0 0"});
  SortingLayer::SetLayers({"Screens", "Popups"});  // Default goes first when not placed
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default 0 0", "Screens 1 1", "Popups 2 2"}));
  // Overlay is new and takes the next free id, 3. The known names keep theirs and change only
  // their values.
  SortingLayer::SetLayers({"Popups", "Overlay", "Default", "Screens"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Popups 2 0", "Overlay 3 1", "Default 0 2", "Screens 1 3"}));
  EXPECT_EQ(SortingLayer::NameToID("Overlay"), 3);
  EXPECT_EQ(SortingLayer::NameToID("Missing"), -1);
  EXPECT_EQ(SortingLayer::IDToName(1), "Screens");
  EXPECT_EQ(SortingLayer::IDToName(42), "");
  EXPECT_FALSE(SortingLayer::IsValid(42));
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(2), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(42), 2);  // as Default

  // The empty name and the repeated one are dropped with a warning each. Screens keeps id 1.
  SortingLayer::SetLayers({"Screens", "", "Screens"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default 0 0", "Screens 1 1"}));
  EXPECT_EQ(LogSink().Count(LogType::Warning), 2u);
}

TEST_F(SortingLayerTest, ACanvasTakesItsLayerByNameOrIdAndFallsBackToDefault) {
  SortingLayer::SetLayers({"Default", "Screens", "Popups"});
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  EXPECT_EQ(canvas->SortingLayerName(), "Default");
  canvas->SetSortingLayerName("Popups");
  EXPECT_EQ(canvas->SortingLayerID(), 2);
  canvas->SetSortingLayerID(1);
  EXPECT_EQ(canvas->SortingLayerName(), "Screens");
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);

  canvas->SetSortingLayerName("Popup");  // a typo
  EXPECT_EQ(canvas->SortingLayerName(), "Default");
  // An unknown id is handled like an unknown name: the canvas goes to Default and a second warning
  // is logged.
  canvas->SetSortingLayerID(9);
  EXPECT_EQ(canvas->SortingLayerID(), 0);
  EXPECT_EQ(LogSink().Count(LogType::Warning), 2u);

  // A layer dropped from the table after the canvas took it sorts as Default.
  canvas->SetSortingLayerName("Popups");
  SortingLayer::SetLayers({"Default", "Screens"});
  EXPECT_EQ(canvas->SortingLayerID(), SortingLayer::kDefaultId);
}

TEST_F(SortingLayerTest, TheTableIsReadFromTheSettingsAsset) {
  testsupport::TempFolder folder;
  folder.Write("assets/Resources/SortingLayers.asset",
               R"({"$type": "SortingLayerSettings", "layers": ["Default", "Screens", "Popups"]})");
  Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  // The path and the source have to be in place before Names() reads the table.
  Engine().GetResources().AddSource(std::make_shared<engine::ResourceFiles>());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default 0 0", "Screens 1 1", "Popups 2 2"}));
}

}  // namespace
