// Colour schemes: the accessors of each target kind, applying and reverting a preset (on a target and on
// marked targets), the storage, the gradient preview, and the colour-scheme view of the shipped menu driven
// by its dropdowns and picker.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "devmenu/colors/ColorScheme.h"
#include "devmenu/colors/ColorSchemeStorage.h"
#include "devmenu/colors/ColorSchemeTargetMarker.h"
#include "devmenu/colors/LineRendererColorAccess.h"
#include "devmenu/colors/MaterialSchemeAdapter.h"
#include "devmenu/colors/ShaderUtils.h"
#include "devmenu/colors/UIColorSchemesWidget.h"
#include "devmenu/colors/UiImageColorAccess.h"
#include "engine/math/Color32.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/resources/ResourceSource.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace devmenu_test {
namespace {

using engine::Color;
using tapfit::ColorScheme;
using tapfit::ColorSchemePreset;
using tapfit::SchemeType;

// Sets no gradient. A test that wants the preview assigns one itself.
ColorSchemePreset Preset(std::string alias, std::vector<Color> colors) {
  ColorSchemePreset preset;
  preset.PresetAlias = std::move(alias);
  preset.Colors = std::move(colors);
  return preset;
}

// A ramp with one key at each end. Gradients keep colour and alpha in separate key lists, so the
// alpha of both colours is passed again in the second list.
engine::Gradient Blend(Color from, Color to) {
  engine::Gradient gradient;
  gradient.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
  return gradient;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Some tests work on a scheme or an accessor directly. Others call Serve and then OpenView, in
// that order, because the view applies a preset as soon as it opens.
class ColorSchemesTest : public DevMenuFixture {
 protected:
  // The storage the view reads, made of `schemes` when it is first asked for.
  void Serve(std::vector<ColorScheme> schemes) {
    auto source = std::make_shared<engine::MemoryResourceSource>();
    // The schemes are captured by value because this runs later, after Serve has returned. The
    // copies still point at the same targets, which is how a test sees its own line or material
    // change.
    source->Add("ColorSchemeStorage", [schemes] {
      auto storage = std::make_unique<tapfit::ColorSchemeStorage>();
      storage->Schemes() = schemes;
      return storage;
    });
    Engine().GetResources().AddSource(source);
  }

  engine::LineRenderer* Line(Color start, Color end) {
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetColorGradient(Blend(start, end));
    return line;
  }

  static ColorScheme Scheme(const char* name, SchemeType type, engine::Object* target,
                            std::vector<ColorSchemePreset> presets) {
    // The id starts at 0 and no adapter is set, so a material scheme needs SetSchemeAdapter
    // afterwards.
    ColorScheme scheme(name, 0);
    scheme.SetSchemeType(type);
    scheme.SetTarget(target);
    scheme.Presets() = std::move(presets);
    return scheme;
  }

  // A menu of the opacity slider and the colour-scheme view, opened once so its first frame has run.
  tapfit::UIColorSchemesWidget* OpenView() {
    // Must be added before Initialize. The callback records each picked colour with the scheme id
    // it came with.
    content.AddColorSchemeWidget([this](Color color, int id) { picked.push_back({color, id}); });
    tapfit::DevMenuManager::Initialize(content);
    Open();
    Step();
    // The colour-scheme view is the last widget, after the opacity slider.
    return content.Widgets().back()->InstantiatedWidget()->GetComponent<tapfit::UIColorSchemesWidget>();
  }
  static std::vector<std::string> Entries(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.Options())
      texts.push_back(option.text);
    return texts;
  }
  // Looks at the object's own flag, so a control under a hidden parent still counts as shown.
  static bool Shown(const engine::Component* control) { return control->GetGameObject()->ActiveSelf(); }

  Content content;
  std::vector<std::pair<Color, int>> picked;
};

TEST_F(ColorSchemesTest, EachAccessorReadsAndWritesItsKindAndIgnoresOthers) {
  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
  engine::LineRenderer* line = Line(kRed, kGreen);
  const tapfit::UiImageColorAccess imageAccess;
  const tapfit::LineRendererColorAccess lineAccess;
  tapfit::MaterialSchemeAdapter materialAccess;
  materialAccess.SetShaderProperties({"_Color"});

  imageAccess.SetColor(image, {});
  EXPECT_EQ(image->GetColor(), Color::Clear()) << "an empty list writes transparent black";
  imageAccess.SetColor(line, {kBlue});
  // A foreign object gives an empty optional, which a caller can tell apart from an empty list of
  // colours.
  EXPECT_FALSE(imageAccess.GetColor(line).has_value()) << "a line is not an image";

  lineAccess.SetColor(line, {kBlue});
  EXPECT_EQ(line->StartColor(), kBlue);
  EXPECT_EQ(line->EndColor(), kGreen) << "one colour changes only the start";
  // An empty list leaves both ends alone here, unlike the image accessor, which wrote transparent
  // black.
  lineAccess.SetColor(line, {});
  EXPECT_EQ(*lineAccess.GetColor(line), (std::vector<Color>{kBlue, kGreen}));
  EXPECT_EQ(lineAccess.GetColorFieldNameByIndex(0), "StartColor");
  // An index past the end still answers "EndColor", while the material adapter below gives an
  // empty name for one.
  EXPECT_EQ(lineAccess.GetColorFieldNameByIndex(5), "EndColor");

  engine::Material material("M");
  EXPECT_EQ(materialAccess.ColorsCount(), 1);
  EXPECT_EQ(materialAccess.GetColorFieldNameByIndex(0), "_Color");
  EXPECT_EQ(materialAccess.GetColorFieldNameByIndex(3), "");
  // Two colours for one named property: the first is written and the second is dropped.
  materialAccess.SetColor(&material, {kGreen, kBlue});
  EXPECT_EQ(material.MainColor(), kGreen);
  EXPECT_FALSE(material.HasColor("_Emission")) << "only the named properties";
}

TEST_F(ColorSchemesTest, RevertAfterTwoAppliesRestoresTheColoursFromBeforeTheFirst) {
  engine::Material material("Floor");
  material.SetMainColor(kRed);
  tapfit::MaterialSchemeAdapter adapter;
  adapter.SetShaderProperties({"_Color"});
  ColorScheme scheme("Floor", 1);
  scheme.SetTarget(&material);
  scheme.SetSchemeAdapter(&adapter);
  EXPECT_EQ(scheme.GetSchemeType(), SchemeType::Material) << "found from the target";
  // The first Apply captures red. The second must not capture again, or the revert would stop at
  // green.
  ASSERT_TRUE(scheme.Apply(Preset("a", {kGreen})));
  ASSERT_TRUE(scheme.Apply(Preset("b", {kBlue})));
  EXPECT_EQ(material.MainColor(), kBlue);
  scheme.RevertChanges();
  EXPECT_EQ(material.MainColor(), kRed);
  // Applies once more after a revert, to show that the capture is still red and has not been used
  // up.
  scheme.Apply(Preset("c", {kGreen}));
  scheme.RevertChanges();
  EXPECT_EQ(material.MainColor(), kRed) << "the captured colours are kept after a revert";
}

TEST_F(ColorSchemesTest, AMarkerSchemeRecoloursEveryActiveMarkedTargetAndATextTakesNoGradient) {
  auto* sample = engine::GameObject::Create("Sample")->AddComponent<engine::Text>();
  sample->SetColor(Color::White());
  std::vector<engine::Text*> labels;
  // The first two labels match the scheme's id, the third has another id, and the fourth matches
  // but is switched off below.
  for (int id : {3, 3, 4, 3}) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* marker = label->GetGameObject()->AddComponent<tapfit::ColorSchemeTargetMarker>();
    marker->SetTarget(label);
    marker->SetId(id);
    labels.push_back(label);
  }
  labels[3]->GetGameObject()->SetActive(false);
  ColorScheme scheme = Scheme("Labels", SchemeType::GlyphText, sample, {Preset("ink", {kBlue})});
  // With a target id the scheme writes to the markers that carry it, and no longer to its own
  // target.
  scheme.SetTargetId(3);
  ASSERT_TRUE(scheme.Apply(scheme.Presets()[0]));
  EXPECT_EQ(labels[0]->GetColor(), kBlue);
  EXPECT_EQ(labels[1]->GetColor(), kBlue);
  EXPECT_EQ(labels[2]->GetColor(), Color::White()) << "another id";
  EXPECT_EQ(labels[3]->GetColor(), Color::White()) << "an inactive marker";
  EXPECT_EQ(sample->GetColor(), Color::White()) << "the target only gives the starting colours";
  scheme.RevertChanges();
  EXPECT_EQ(labels[0]->GetColor(), Color::White());
}

TEST_F(ColorSchemesTest, ATargetOfAnotherKindChangesNothingAndSaysSo) {
  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
  // The kind is given outright and does not fit the image, so Apply has to notice the mismatch
  // itself.
  ColorScheme scheme = Scheme("Wrong", SchemeType::LineRenderer, image, {Preset("x", {kBlue})});
  EXPECT_FALSE(scheme.Apply(scheme.Presets()[0]));
  EXPECT_EQ(image->GetColor(), Color::White());
  // A refused Apply captures nothing, so there is no original preset to go back to.
  EXPECT_EQ(scheme.OriginalPreset(), nullptr);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "not of kind LineRenderer"));
}

TEST_F(ColorSchemesTest, TheStorageGivesTheHighestSchemeIdAndStandsInEmptyWhenMissing) {
  tapfit::ColorSchemeStorage storage;
  // With -1 for an empty storage, one above the maximum comes out as 0.
  EXPECT_EQ(storage.GetMaxSchemeId(), -1);
  // The ids are out of order, so taking the last one, 2, would fail.
  for (int id : {0, 4, 2})
    storage.Schemes().emplace_back("s", id);
  EXPECT_EQ(storage.GetMaxSchemeId(), 4);

  testsupport::TempFolder empty;
  // The folder is empty and this test serves no storage, so the lookup finds nothing and falls
  // back to an empty instance with a warning.
  Engine().GetApplication().SetDataPath(empty.PathText());
  EXPECT_TRUE(tapfit::ColorSchemeStorage::Instance().Schemes().empty());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning,
                                 "No instance of ColorSchemeStorage found, using default values"));
}

TEST_F(ColorSchemesTest, TheGradientPreviewSamplesEachColumnJustShortOfItsRightEdge) {
  const engine::Gradient gradient = Blend(Color::Black(), Color::White());
  const auto texture = tapfit::ShaderUtils::GenerateTextureFromGradient(gradient, 256, 8);
  ASSERT_EQ(texture->Width(), 256);
  ASSERT_EQ(texture->Height(), 8);
  EXPECT_FALSE(texture->MipChain());
  EXPECT_EQ(texture->WrapMode(), engine::TextureWrapMode::Clamp);
  EXPECT_EQ(texture->GetPixel(0, 0).ToColor(), Color::Black());
  // Column x matches the gradient at x / 256: column 0 at 0, column 128 at 0.5 and column 255 at
  // about 0.996. On a black to white ramp that last one gives a red of about 254, just short of
  // full white.
  EXPECT_EQ(texture->GetPixel(128, 3).ToColor(), engine::Color32(gradient.Evaluate(0.5f)).ToColor());
  EXPECT_EQ(texture->GetPixel(255, 0).r, engine::Color32(gradient.Evaluate(255.0f / 256)).r);
  EXPECT_LT(texture->GetPixel(255, 0).r, 255) << "the last column is not 1";
  // Colour changes along x alone, so the rows of a column must agree. One column stands for the
  // rest.
  for (int y = 1; y < 8; ++y)
    EXPECT_EQ(texture->GetPixel(77, y).ToColor(), texture->GetPixel(77, 0).ToColor());
}

TEST_F(ColorSchemesTest, TheViewAppliesTheFirstPresetAtTheFirstOpeningAndPicksALinesEndColour) {
  engine::LineRenderer* line = Line(kRed, kRed);
  ColorScheme scheme = Scheme("Lines", SchemeType::LineRenderer, line,
                              {Preset("one", {kGreen, kBlue}), Preset("two", {kBlue, kGreen})});
  // The preview needs a gradient on the preset being shown, and the first preset is the one shown
  // at opening.
  scheme.Presets()[0].Gradient = Blend(kGreen, kBlue);
  // Differs from the default 0, so the id heard by the callback must come from this scheme.
  scheme.SetSchemeId(7);
  Serve({scheme});
  tapfit::UIColorSchemesWidget* view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(line->StartColor(), kGreen) << "the first preset of the first scheme, at the first opening";
  EXPECT_EQ(Entries(*view->SchemesList()), (std::vector<std::string>{"Lines"}));
  EXPECT_EQ(Entries(*view->PropertiesList()), (std::vector<std::string>{"StartColor", "EndColor"}));
  EXPECT_TRUE(Shown(view->PresetsList())) << "two presets";
  ASSERT_TRUE(Shown(view->GradientImage()));
  ASSERT_NE(view->GradientImage()->GetTexture(), nullptr);
  EXPECT_EQ(view->GradientImage()->GetTexture()->Width(), 256);

  // Selects the "EndColor" slot, so the picker's next colour goes to the end of the line and the
  // start keeps its green.
  view->PropertiesList()->SetValue(1);
  EXPECT_EQ(view->ColorView()->Picker()->CurrentColor(), kBlue) << "the picker shows the slot's colour";
  view->ColorView()->Picker()->SetHSV(0, 1, 1);  // the user picks red
  EXPECT_EQ(line->EndColor(), kRed);
  EXPECT_EQ(line->StartColor(), kGreen);
  // One entry, though the picker's colour changed twice: setting it to the slot's blue on
  // selection is not reported as a pick.
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].second, 7) << "the content hears the colour with the scheme's id";

  // Goes back past both the pick and the preset applied at opening, to the red the line had before
  // the view touched it.
  Tap(*view->RevertButton());
  EXPECT_EQ(line->StartColor(), kRed);
  EXPECT_EQ(line->EndColor(), kRed);
}

TEST_F(ColorSchemesTest, OnePresetHidesThePresetListAndAMaterialSchemeHidesTheGradient) {
  engine::Material material("Floor");
  tapfit::MaterialSchemeAdapter adapter;
  adapter.SetShaderProperties({"_Color"});
  ColorScheme scheme = Scheme("Floor", SchemeType::Material, &material, {Preset("only", {kBlue})});
  scheme.SetSchemeAdapter(&adapter);
  Serve({scheme});
  tapfit::UIColorSchemesWidget* view = OpenView();
  EXPECT_FALSE(Shown(view->PresetsList()));
  EXPECT_FALSE(Shown(view->GradientImage()));
  EXPECT_EQ(Entries(*view->PropertiesList()), (std::vector<std::string>{"_Color"}));
  // The preset is applied at opening even though its list is hidden.
  EXPECT_EQ(material.MainColor(), kBlue);
}

TEST_F(ColorSchemesTest, AStorageWithoutSchemesHidesTheView) {
  // Here a storage is found but holds no schemes, so the view hides itself as a whole instead of
  // showing empty lists.
  Serve({});
  tapfit::UIColorSchemesWidget* view = OpenView();
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace devmenu_test
