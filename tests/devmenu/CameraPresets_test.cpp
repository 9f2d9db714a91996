// Camera presets: the alias rule, the edit-time save that rewrites the storage's asset file (and only in a
// desktop debug build, by its key), and the camera view of the shipped menu: choosing a camera, its size and
// distance sliders, and applying a shipped preset.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "devmenu/camera/StaticCameraPresets.h"
#include "devmenu/camera/StaticCameraPresetsStorage.h"
#include "devmenu/camera/UICameraUtilsWidget.h"
#include "engine/input/InputState.h"
#include "engine/json/JsonReader.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace devmenu_test {
namespace {

using engine::Vector3;
using tapfit::CameraPreset;
using tapfit::StaticCameraPresets;
using tapfit::StaticCameraPresetsStorage;

// Leaves the other fields at their defaults, which is enough where just the alias matters.
CameraPreset Named(std::string alias) {
  CameraPreset preset;
  preset.alias = std::move(alias);
  return preset;
}

// Compares axis by axis with an absolute tolerance of 0.001. Rotations are compared as plain Euler
// degrees, so 0 and 360 would count as different.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Gives each test a data folder with one stored preset, "Authored", and a perspective camera at a
// known placement that also carries the save tool. The asset is written before the tool is added,
// so whoever asks for the storage first finds the file there.
class SavePresetsTest : public testsupport::EngineTest {
 protected:
  explicit SavePresetsTest(engine::EngineOptions options = {}) : EngineTest(options) {
    Engine().GetApplication().SetDataPath(folder.PathText());
    folder.Write(
        "Resources/StaticCameraPresetsStorage.asset",
        R"({"$type": "tapfit::StaticCameraPresetsStorage", "cameraPresets": [{"alias": "Authored"}]})");
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    camera = object->AddComponent<engine::Camera>();
    object->GetTransform()->SetPosition({1, 2, -3});
    object->GetTransform()->SetEulerAngles({20, 10, 0});
    tool = object->AddComponent<StaticCameraPresets>();
  }

  // Reads the file on disk instead of the storage in memory, so it shows what a save really wrote.
  // A document that is no dictionary, or has no preset list, gives an empty result. Entries in the
  // list must be dictionaries with an alias.
  std::vector<std::string> SavedAliases() const {
    std::ifstream in(folder.Path() / "Resources/StaticCameraPresetsStorage.asset");
    std::stringstream text;
    text << in.rdbuf();
    const engine::Variant document = engine::JsonReader::Parse(text.str());
    std::vector<std::string> aliases;
    const auto* members = document.TryGet<engine::VariantDict>();
    if (!members) return aliases;
    const auto presets = members->find(std::string_view("cameraPresets"));
    if (presets == members->end()) return aliases;
    for (const engine::Variant& preset : presets->second.Get<engine::VariantList>())
      aliases.push_back(
          preset.Get<engine::VariantDict>().find(std::string_view("alias"))->second.Get<std::string>());
    return aliases;
  }

  testsupport::TempFolder folder;
  engine::Camera* camera;
  StaticCameraPresets* tool;
};

// The rule walks the stored presets once, in order, and raises the number at each clash. With
// "Top", "Top 1" stored, "Top" becomes "Top 1" at the first entry and "Top 2" at the second. With
// "Top 1", "Top" the walk is already past "Top 1" when the alias turns into it, so the result
// repeats a stored name. With "Top" to "Top 10" stored it comes out as "Top 1", not "Top 11",
// because one digit is read. An empty alias stays empty.
TEST_F(SavePresetsTest, TheAliasRuleLooksOnlyForwardAndReadsOneDigit) {
  struct Case {
    std::vector<std::string> stored;
    const char* alias;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "Top", "Top"},
      {{"Top"}, "", ""},
      {{"Top", "Top 1"}, "Top", "Top 2"},
      {{"Top 1", "Top"}, "Top", "Top 1"},
      {{"Top", "Top 9"}, "Top", "Top 1"},
      {{"Top 9", "Top"}, "Top", "Top 1"},
      {{"Top", "Top 1", "Top 2", "Top 3", "Top 4", "Top 5", "Top 6", "Top 7", "Top 8", "Top 9", "Top 10"},
       "Top",
       "Top 1"},
  };
  for (const Case& c : cases) {
    std::vector<CameraPreset>& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
    // The storage is one shared instance, so each row has to drop the presets of the row before,
    // and the first row drops "Authored".
    presets.clear();
    for (const std::string& alias : c.stored)
      presets.push_back(Named(alias));
    EXPECT_EQ(StaticCameraPresets::MakeUniqueNonEmptyAlias(c.alias), c.expected) << c.alias;
  }
}

TEST_F(SavePresetsTest, SavingAppendsThePlacementAndRewritesTheAssetFileWhole) {
  int saved = 0;
  tool->OnPresetSaved.Add([&saved] { ++saved; });
  tool->aliasEditor = "Top";
  ASSERT_TRUE(tool->Save());
  // Saves again under an unchanged alias, which the rule turns into "Top 1".
  ASSERT_TRUE(tool->Save());
  const std::vector<CameraPreset>& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
  ASSERT_EQ(presets.size(), 3u);
  // Index 0 is the authored preset, so the first saved one is at 1.
  ExpectNear(presets[1].position, {1, 2, -3}, "position");
  ExpectNear(presets[1].rotation, {20, 10, 0}, "rotation");
  EXPECT_FALSE(presets[1].isOrthographic);
  // For a perspective camera cameraSize holds the field of view, and isOrthographic tells a reader
  // which meaning applies.
  EXPECT_EQ(presets[1].cameraSize, camera->FieldOfView());
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(SavedAliases(), (std::vector<std::string>{"Authored", "Top", "Top 1"}));
  // A save must not leave a temporary file beside the asset.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Resources/StaticCameraPresetsStorage.asset.tmp"));
}

TEST_F(SavePresetsTest, TheSaveKeySavesInADebugBuild) {
  Engine().GetInput().PressKey(StaticCameraPresets::kSaveKey);
  Step();
  // The authored preset plus the one the key saved. Just the count is compared, as this test sets
  // no alias.
  EXPECT_EQ(SavedAliases().size(), 2u);
}

class ReleaseSavePresetsTest : public SavePresetsTest {
 protected:
  ReleaseSavePresetsTest() : SavePresetsTest(ReleaseBuild()) {}
};

TEST_F(ReleaseSavePresetsTest, ThereIsNoSaveKeyInARelease) {
  Engine().GetInput().PressKey(StaticCameraPresets::kSaveKey);
  Step();
  EXPECT_EQ(SavedAliases(), (std::vector<std::string>{"Authored"}));
  // Checks the memory as well as the file, so a key press that added a preset without writing it
  // would also fail.
  EXPECT_EQ(StaticCameraPresetsStorage::Instance().CameraPresets().size(), 1u);
}

class CameraViewTest : public DevMenuFixture {
 protected:
  // The order matters: the camera and the nameless preset are in place before the menu is
  // initialised, the widget is added to the content before that too, and the instantiated view is
  // fetched after the menu has been opened.
  CameraViewTest() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6);
    object->GetTransform()->SetPosition({0, 5, -10});
    // The shipped presets, and one without a name.
    StaticCameraPresetsStorage::Instance().CameraPresets().push_back(CameraPreset{});
    content.AddStaticCameraPresetsWidget();
    tapfit::DevMenuManager::Initialize(content);
    Open();
    // The camera view was the last widget added, so back() finds it whatever else the content
    // holds.
    view = content.Widgets().back()->InstantiatedWidget()->GetComponent<tapfit::UICameraUtilsWidget>();
    Reveal(*view);
  }

  static std::vector<std::string> Entries(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.Options())
      texts.push_back(option.text);
    return texts;
  }

  Content content;
  engine::Camera* camera;
  tapfit::UICameraUtilsWidget* view;
};

TEST_F(CameraViewTest, ChoosingACameraShowsItsSizeAndDistanceAndTheStoredPresets) {
  EXPECT_FALSE(view->CameraSizeSlider()->GetGameObject()->ActiveSelf()) << "no camera chosen yet";
  // Enumerating also chooses: the one camera in the scene is selected without a touch on the
  // dropdown.
  Tap(*view->EnumerateCamerasButton());
  ASSERT_EQ(view->SelectedCamera(), camera);
  EXPECT_EQ(Entries(*view->CameraDropdown()), (std::vector<std::string>{"Main Camera"}));
  EXPECT_EQ(view->CameraSizeSlider()->Value(), 6);
  EXPECT_EQ(view->CameraSizeLabel()->GetText(), "6.0");
  // The distance label reads a bare "0" until the slider is moved. After that it has one decimal,
  // like the size label, as in "1.0" in the next test.
  EXPECT_EQ(view->CameraDistanceLabel()->GetText(), "0");
  const std::vector<std::string> presets = Entries(*view->PresetsDropdown());
  ASSERT_EQ(presets.size(), StaticCameraPresetsStorage::Instance().CameraPresets().size());
  EXPECT_EQ(presets.front(), "Level1 overview");
  // The fixture's nameless preset is last and is listed by its position counted from one, so with
  // n presets it reads "Preset #n".
  EXPECT_EQ(presets.back(), "Preset #" + std::to_string(presets.size()));
  EXPECT_TRUE(view->ApplyPresetButton()->GetGameObject()->ActiveSelf());
}

TEST_F(CameraViewTest, TheDistanceIsMeasuredFromWhereTheCameraWasWhenChosen) {
  Tap(*view->EnumerateCamerasButton());
  const Vector3 start = camera->GetTransform()->Position();
  const Vector3 forward = camera->GetTransform()->Forward();
  view->CameraDistanceSlider()->SetValue(2.5f);
  // The second value replaces the first: the camera ends 1 unit from its start, not 3.5.
  view->CameraDistanceSlider()->SetValue(1);
  ExpectNear(camera->GetTransform()->Position(), start + forward, "one unit in front");
  EXPECT_EQ(view->CameraDistanceLabel()->GetText(), "1.0");
  // This camera is orthographic, so the size slider writes its orthographic size.
  view->CameraSizeSlider()->SetValue(9);
  EXPECT_EQ(camera->OrthographicSize(), 9);
}

TEST_F(CameraViewTest, ApplyingAShippedPresetPlacesTheCameraAndSwitchesItsProjection) {
  Tap(*view->EnumerateCamerasButton());
  // Remembered for the last check, since applying presets moves the camera away from here.
  const Vector3 chosenAt = camera->GetTransform()->Position();
  const CameraPreset& wide = StaticCameraPresetsStorage::Instance().CameraPresets()[0];
  Tap(*view->ApplyPresetButton());  // before any choice: the entry the list shows, the first
  // The fixture made the camera orthographic, so the preset has to change the projection as well,
  // and its cameraSize is then the field of view.
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_EQ(camera->FieldOfView(), wide.cameraSize);
  ExpectNear(camera->GetTransform()->Position(), wide.position, "preset position");
  ExpectNear(camera->GetTransform()->EulerAngles(), wide.rotation, "preset rotation");

  // Dropdown entries and stored presets share their indices, so value 2 is the third preset.
  view->PresetsDropdown()->SetValue(2);
  Tap(*view->ApplyPresetButton());
  const CameraPreset& third = StaticCameraPresetsStorage::Instance().CameraPresets()[2];
  ExpectNear(camera->GetTransform()->Position(), third.position, "the chosen preset");

  view->CameraDistanceSlider()->SetValue(2);
  // Two sources meet here: the origin is still where the camera stood when chosen, while the
  // direction is its present forward, as turned by the preset.
  ExpectNear(camera->GetTransform()->Position(), chosenAt + camera->GetTransform()->Forward() * 2,
             "from where it was chosen, not from the preset");
}

}  // namespace
}  // namespace devmenu_test
