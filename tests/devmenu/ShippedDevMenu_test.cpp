// The menu content that ships: a view template for every kind of description, colour schemes whose targets
// give their starting colours, and the staging panel's tags on the objects that carry the mesh renderer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "devmenu/colors/ColorSchemeStorage.h"
#include "engine/log/LogEntry.h"
#include "engine/object/ObjectOps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "game/promo/UaPanel.h"

namespace devmenu_test {
namespace {

using ShippedDevMenuTest = DevMenuFixture;

// Checks the shipped menu assets against what the code expects of them. The first test builds a
// menu from many kinds of description and looks for missing views and logged errors. The second
// applies and reverts the shipped colour schemes, and the third walks the level prefabs and counts
// tagged parts. A change to the assets alone can therefore fail these tests.
TEST_F(ShippedDevMenuTest, EveryKindOfDescriptionGetsItsViewFromTheShippedTemplates) {
  Content content;
  // The callbacks are null because building the views is all that is tested. The slider needs no
  // call here, as the content already starts with one.
  content.AddButtonWidget("b", "B", nullptr)
      .AddColorWidget("c", engine::Color::White(), nullptr)
      .AddDropdownWidget("d", {"x"}, nullptr, 0, "d")
      .AddRadiobuttonsWidget("r", {"x", "y"}, nullptr, 0)
      .AddColorSchemeWidget(nullptr)
      .AddStaticCameraPresetsWidget()
      .AddInputWidget("i", nullptr)
      .AddSwitchWidget("s", {"x"}, 0, nullptr)
      .AddTumblerWidget("t", true, nullptr)
      .AddSeparator("sep");
  tapfit::DevMenuManager::Initialize(content);
  Open();
  for (const auto& widget : content.Widgets())
    EXPECT_NE(widget->InstantiatedWidget(), nullptr) << widget->Label;
  for (const engine::LogEntry& entry : LogSink().Entries())
    EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

TEST_F(ShippedDevMenuTest, EveryShippedSchemeReadsItsStartingColoursAndRevertsToThem) {
  // A reference to the shared storage, not a copy, so applying a preset changes state that
  // outlives this loop and has to be reverted.
  std::vector<tapfit::ColorScheme>& schemes = tapfit::ColorSchemeStorage::Instance().Schemes();
  ASSERT_GE(schemes.size(), 8u);
  for (tapfit::ColorScheme& scheme : schemes) {
    ASSERT_FALSE(scheme.Presets().empty()) << scheme.SchemeName();
    EXPECT_TRUE(scheme.Apply(scheme.Presets().back())) << scheme.SchemeName();
    const tapfit::IColorAccess* access = scheme.ColorAccess();
    ASSERT_NE(access, nullptr) << scheme.SchemeName();
    // A preset needs exactly one colour for each slot its target exposes.
    for (const tapfit::ColorSchemePreset& preset : scheme.Presets())
      EXPECT_EQ(static_cast<int>(preset.Colors.size()), access->ColorsCount()) << scheme.SchemeName();
    scheme.RevertChanges();
    // Just the material targets are compared after the revert, through their main colour, which
    // matches the first colour of the original preset.
    if (auto* material = dynamic_cast<engine::Material*>(scheme.Target())) {
      EXPECT_EQ(material->MainColor(), scheme.OriginalPreset()->Colors[0]) << scheme.SchemeName();
    }
  }
}

TEST_F(ShippedDevMenuTest, TheLevelsTagTheirFloorAndPigPartsOnTheObjectsWithTheMeshRenderer) {
  int floors = 0;
  int pigs = 0;
  for (int n = 1; n <= 9; ++n) {
    const engine::Ref<engine::GameObject> level =
        engine::Resources::Load<engine::GameObject>("Levels/Level" + std::to_string(n));
    ASSERT_TRUE(level) << n;
    std::vector<engine::Transform*> parts;
    level->GetComponentsInChildren(parts, true);
    for (engine::Transform* part : parts) {
      const engine::GameObject* object = part->GetGameObject();
      const bool floor = object->CompareTag(tapfit::UaPanel::kFloorTag);
      const bool pig = object->CompareTag(tapfit::UaPanel::kPigTag);
      if (!floor && !pig) continue;
      // The renderer must sit on the tagged object itself; one on a parent or child does not
      // count.
      EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr)
          << "Level" << n << " " << object->Name();
      // A bool adds 0 or 1, so these are totals over all nine levels.
      floors += floor;
      pigs += pig;
    }
  }
  EXPECT_EQ(floors, 9) << "one floor a level";
  // Two pigs of ten parts make 20, so tagging pig parts in another level means raising this
  // number.
  EXPECT_EQ(pigs, 20) << "the two pigs of Level4, ten parts each";
}

}  // namespace
}  // namespace devmenu_test
