/*
 * Checks the float Color and the byte Color32 against worked values: conversion between the two,
 * interpolation, hue-saturation-value, the gamma curve and plain arithmetic. Most checks compare
 * whole colours through operator==, which forgives tiny float differences, so exact-looking
 * literals work after rounding. EXPECT_NEAR takes over where a single channel needs a stated
 * tolerance.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color, ToColor32ClampsAndRoundsToTheNearestByte) {
  EXPECT_EQ(Color32(Color(1, 0, 0.5f, 1)), Color32(255, 0, 128, 255));
  EXPECT_EQ(Color32(Color(2, -1, 0.2f, 0.001f)), Color32(255, 0, 51, 0));
  // Scaled by 255, 0.998 gives 254.49 and falls to 254, while 0.0019 gives 0.48 and 0.0021 gives
  // 0.54, on either side of the rounding point.
  EXPECT_EQ(Color32(Color(0.998f, 0.0019f, 0.0021f, 1)), Color32(254, 0, 1, 255));
  EXPECT_EQ(Color32(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1)), Color32(0, 0, 0, 255));
  for (int byte = 0; byte < 256; ++byte) {  // every byte survives the trip through Color
    Color32 c(byte, 255 - byte, byte, 255);
    ASSERT_EQ(Color32(c.ToColor()), c) << byte;
  }
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}

TEST(Color, Color32LerpRoundsPerChannel) {
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(128, 50, 5, 128));
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 3), Color32(255, 100, 10, 255));
  // Unclamped refers to t, not to the result: 200 * 2 = 400 still saturates at 255 instead of
  // wrapping round in a byte.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 100, 10, 255), 2),
            Color32(255, 200, 20, 255));
}

TEST(Color, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  const Case cases[] = {
      {Color::Red(), 0, 1, 1},
      {Color::Green(), 1 / 3.0f, 1, 1},
      {Color::Blue(), 2 / 3.0f, 1, 1},
      {Color::Magenta(), 5 / 6.0f, 1, 1},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f},
      {Color::Gray(), 0, 0, 0.5f},
      {Color::Black(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1, outside the valid range, shows that grey and black, which have no hue, still
    // get 0 written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
  }
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
  EXPECT_EQ(Color::HSVToRGB(-1 / 3.0f, 1, 1), Color::Blue());
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2, 1));
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::White());
}

TEST(Color, GammaAndLinearAreInverses) {
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.21404f, 1e-5f);
  // 0.02 lies on the straight segment at the dark end of the sRGB curve, where the conversion is a
  // plain division.
  EXPECT_NEAR(Color(0.02f, 0, 0).Linear().r, 0.02f / 12.92f, 1e-7f);
  Color c(0.1f, 0.5f, 0.9f, 0.3f);
  EXPECT_EQ(c.Linear().Gamma(), c);
  EXPECT_EQ(c.Linear().a, 0.3f);
}

TEST(Color, ArithmeticAndEquality) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * Color(1, 0.5f, 0, 1), Color(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.100004f, 0.2f, 0.3f, 0.4f));
  // These two differ in alpha alone, so equality has to include it.
  EXPECT_NE(Color::Clear(), Color::Black());
  EXPECT_EQ(Color(), Color::Clear());
  EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
}

}  // namespace
}  // namespace engine
