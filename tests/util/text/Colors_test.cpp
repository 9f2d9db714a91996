/*
 * Checks the colour helpers in their float and byte forms, the colour tags for text, and the
 * choice of a lightmap slot on a material. The float and byte helpers are tested side by side,
 * since both must agree on hue, hex text and clamping. The random test depends on shared generator
 * state, so its seeding and the order of its draws matter. The material helpers take any type with
 * the right methods, which lets a small map-backed struct stand in for a real material.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Random.h"
#include "util/text/Color32Extension.h"
#include "util/text/ColorExtension.h"
#include "util/text/Constants.h"
#include "util/text/MaterialExtension.h"

namespace {

using engine::Color;
using engine::Color32;
using tapfit::Color32Extension;
using tapfit::ColorExtension;

TEST(ColorExtensionTest, HueSaturationAndBrightnessOfKnownColours) {
  struct Case {
    Color color;
    float hue, saturation, brightness;
  };
  // Brightness is the mean of the largest and smallest channel, so pure red gives 0.5 and only
  // white gives 1. For (1, 0.5, 0) the green minus blue difference of 0.5, over a spread of 1 and
  // times 60, gives hue 30. In the last row the spread is 0.2 and max plus min is 1.4, so the
  // saturation is 0.2 / 0.6. Greys have no spread to divide by and report 0 for both hue and
  // saturation.
  const Case cases[] = {
      {Color::Red(), 0, 1, 0.5f},
      {Color::Green(), 120, 1, 0.5f},
      {Color::Blue(), 240, 1, 0.5f},
      {{1, 0, 1, 1}, 300, 1, 0.5f},  // magenta: the hue wraps from -60
      {{1, 0.5f, 0, 1}, 30, 1, 0.5f},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {Color::White(), 0, 0, 1},
      {Color::Black(), 0, 0, 0},
      {{0.8f, 0.6f, 0.6f, 1}, 0, 1.0f / 3.0f, 0.7f},  // light: saturation over (2 - max - min)
  };
  for (const auto& [color, hue, saturation, brightness] : cases) {
    SCOPED_TRACE(testing::Message() << color.r << " " << color.g << " " << color.b);
    EXPECT_NEAR(ColorExtension::GetHue(color), hue, 1e-4f);
    EXPECT_NEAR(ColorExtension::GetSaturation(color), saturation, 1e-5f);
    EXPECT_NEAR(ColorExtension::GetBrightness(color), brightness, 1e-6f);
  }
  EXPECT_NEAR(Color32Extension::GetHue(Color32(0, 255, 0, 255)), 120, 1e-4f);
  EXPECT_NEAR(Color32Extension::GetBrightness(Color32(255, 0, 0, 255)), 0.5f, 1e-6f);
}

TEST(ColorExtensionTest, ToHexWritesUpperCaseBytesWithRounding) {
  EXPECT_EQ(ColorExtension::ToHex(Color::White()), "#FFFFFFFF");
  EXPECT_EQ(ColorExtension::ToHex(Color::Clear()), "#00000000");
  // Channels are clamped before scaling, so 2 becomes FF and -1 becomes 00. Then 0.5 * 255 = 127.5
  // rounds up to 128, which is 80 in hex.
  EXPECT_EQ(ColorExtension::ToHex(Color(2.0f, -1.0f, 0.5f, 1.0f)), "#FF0080FF");
  // 0E keeps its leading zero; without it the later digits would shift to other channels.
  EXPECT_EQ(Color32Extension::ToHex(Color32(0x0E, 0xB0, 0xEA, 0xAA)), "#0EB0EAAA");
  // Every byte colour survives the float form and back.
  const Color32 samples[] = {{0x0E, 0xB0, 0xEA, 0xAA}, {1, 2, 254, 127}, {128, 0, 255, 64}};
  // Rounding is what makes this hold: with truncation, a byte whose float form falls just below
  // its exact value would come back one lower.
  for (const Color32& c : samples)
    EXPECT_EQ(ColorExtension::ToHex(c.ToColor()), Color32Extension::ToHex(c));
}

TEST(Color32ExtensionTest, PackingIsAARRGGBBBothWays) {
  const Color32 c(0x11, 0x22, 0x33, 0xFF);
  EXPECT_EQ(Color32Extension::ToUInt(c), 0xFF112233u);
  EXPECT_EQ(Color32Extension::ToInt(c), static_cast<std::int32_t>(0xFF112233u));
  // An alpha of 0x80 or more sets the top bit, so the signed form of an opaque colour is negative
  // and must still unpack to the same bytes.
  EXPECT_LT(Color32Extension::ToInt(c), 0);
  EXPECT_EQ(Color32Extension::ToColor32(0xFF112233u), c);
  EXPECT_EQ(Color32Extension::ToColor32(Color32Extension::ToInt(c)), c);
  // Alpha is taken from the number as it is: a value without high bits gives a fully transparent
  // colour, not an opaque one.
  EXPECT_EQ(Color32Extension::ToColor32(0x00000080u), Color32(0, 0, 0x80, 0));
}

TEST(ColorExtensionTest, SettersAndShiftsTouchOnlyTheirChannels) {
  const Color c(0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(ColorExtension::SetA(c, 0.1f), Color(0.2f, 0.4f, 0.6f, 0.1f));
  EXPECT_EQ(ColorExtension::SetG(c, 1.0f), Color(0.2f, 1.0f, 0.6f, 0.8f));
  EXPECT_EQ(ColorExtension::Set(c, 1, 1, 1, 1), Color::White());
  // Alpha is left out of a shift. Blue would reach 0.6 + 0.5 = 1.1 and is held at 1.
  EXPECT_EQ(ColorExtension::Shift(c, 0.5f), Color(0.7f, 0.9f, 1.0f, 0.8f));
  // Red would fall to 0.2 - 0.3 = -0.1 and is held at 0.
  EXPECT_EQ(ColorExtension::Shift(c, -0.3f), Color(0.0f, 0.1f, 0.3f, 0.8f));
  // Blue would be 250 + 10 = 260 and stops at 255; plain byte arithmetic would wrap it to 4.
  EXPECT_EQ(Color32Extension::Shift(Color32(10, 200, 250, 7), 10), Color32(20, 210, 255, 7));
  EXPECT_EQ(Color32Extension::SetR(Color32(1, 2, 3, 4), 9), Color32(9, 2, 3, 4));
}

TEST(ColorExtensionTest, RandomColoursAreOpaqueInRangeAndRepeatPerSeed) {
  engine::Random::InitState(4);
  const Color first = ColorExtension::RandomColor();
  const Color32 first32 = Color32Extension::RandomColor();
  EXPECT_EQ(first.a, 1.0f);
  EXPECT_EQ(first32.a, 255);
  for (int i = 0; i < 50; ++i) {
    const Color c = ColorExtension::RandomColor();
    EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1);
  }
  // Seeding again rewinds the generator past the draws of the loop. Both forms draw from it, so
  // they must be called in the same order as before: the float colour first, then the byte colour.
  engine::Random::InitState(4);
  EXPECT_EQ(ColorExtension::RandomColor(), first);
  EXPECT_EQ(Color32Extension::RandomColor(), first32);
}

TEST(ConstantsTest, ColourTagsCarryRRGGBBAA) {
  using Tags = tapfit::Constants::TextColorTags;
  for (std::string_view tag : {Tags::GRAY, Tags::GREEN, Tags::BLUE, Tags::YELLOW, Tags::LIGHT_GRAY,
                               Tags::LIGHT_GREEN, Tags::LIGHT_GRAY_SECOND_VERSION,
                               Tags::LIGHT_BLUE_SECOND_VERSION, Tags::PERKS_DESK_GRAY, Tags::WHITE}) {
    // Two characters of prefix and eight hex digits, two for each of the four channels.
    EXPECT_EQ(tag.size(), 10u) << tag;
    EXPECT_EQ(tag.substr(0, 2), "^C") << tag;
  }
  EXPECT_EQ(tapfit::Constants::LocalizationTags::START_COLOR, "%tag_start_color%");
}

// A material with named texture slots, as a renderer's would have.
struct FakeMaterial {
  // std::less<> lets find() take a string_view without building a std::string first.
  std::map<std::string, int, std::less<>> textures;  // property name -> texture id, 0 for none
  bool HasProperty(std::string_view name) const { return textures.find(name) != textures.end(); }
  int GetTexture(std::string_view name) const {
    // A lookup by find() leaves the map unchanged, so reading a missing slot cannot add it.
    auto it = textures.find(name);
    return it == textures.end() ? 0 : it->second;
  }
  // Writing to an unknown name adds a slot. The size check on the plain material relies on this to
  // notice a write that should not have happened.
  void SetTexture(std::string_view name, int texture) { textures[std::string(name)] = texture; }
};

TEST(MaterialExtensionTest, LightmapSlotIsPreferredThenTheAOSlot) {
  using tapfit::MaterialExtension;
  FakeMaterial both{{{"_Lightmap", 1}, {"_AO", 2}}};
  FakeMaterial ao{{{"_AO", 2}}};
  FakeMaterial plain{{{"_MainTex", 3}}};
  EXPECT_EQ(MaterialExtension::GetLightmapTexture(both), 1);
  EXPECT_EQ(MaterialExtension::GetLightmapTexture(ao), 2);
  EXPECT_EQ(MaterialExtension::GetLightmapTexture(plain), 0);
  EXPECT_TRUE(MaterialExtension::IsAOMaterial(ao));
  EXPECT_FALSE(MaterialExtension::IsAOMaterial(plain));

  // Writing follows the same choice as reading: the lightmap slot when there is one, otherwise the
  // AO slot, otherwise nothing. On the material with both slots, the AO texture therefore stays 2.
  MaterialExtension::SetLightmapTexture(both, 7);
  MaterialExtension::SetLightmapTexture(ao, 8);
  MaterialExtension::SetLightmapTexture(plain, 9);
  EXPECT_EQ(both.textures.at("_Lightmap"), 7);
  EXPECT_EQ(both.textures.at("_AO"), 2);
  EXPECT_EQ(ao.textures.at("_AO"), 8);
  EXPECT_EQ(plain.textures.size(), 1u);
}

}  // namespace
