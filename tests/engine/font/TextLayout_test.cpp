// Text laid out from the shipped font: the nine alignments, wrapping at the rectangle's width, kerning,
// Cyrillic, the fallback box for a missing glyph, and a missing font that lays out nothing.

#include "engine/font/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/base/Utf8.h"
#include "engine/font/Font.h"
#include "engine/font/FontLibrary.h"
#include "engine/font/GlyphAtlas.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"

namespace {

using engine::GlyphQuad;
using engine::HorizontalWrapMode;
using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutSettings;

// Lays out text with the default shipped font and the library's shared atlas, so glyphs placed by
// one layout are found again by the next in the same test.
class TextLayoutTest : public testsupport::EngineTest {
 protected:
  TextLayoutTest() {
    // The path has to be set before the font is asked for, because the library looks for its files
    // under it.
    Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
    font = engine::FontLibrary::Instance().Get(engine::FontLibrary::kDefaultFont);
  }

  TextLayout Layout(std::string_view text, TextLayoutSettings settings) {
    TextLayout layout;
    engine::LayoutText(font, engine::FontLibrary::Instance().Atlas(), text, settings, layout);
    return layout;
  }
  // The advance width of `text` on one line.
  float Width(std::string_view text) {
    // Overflow mode keeps the text on one line whatever the rectangle, so the preferred width is
    // the whole advance, kerning included.
    return Layout(text, {.fontSize = 20, .horizontalOverflow = HorizontalWrapMode::Overflow}).preferredSize.x;
  }

  // The text of each line, spaces left out, rebuilt from the quads.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    // Sized from the line count and not from the quads, so a line without visible glyphs shows up
    // as an empty string.
    std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
    // A space has no quad, which is why "one two" comes back as "onetwo".
    for (const GlyphQuad& quad : layout.quads)
      engine::AppendUtf8(lines[static_cast<std::size_t>(quad.line)], quad.codePoint);
    return lines;
  }

  // Borrowed from the library, which keeps ownership. It is null when the font could not be
  // loaded, so tests assert it first.
  const engine::Font* font = nullptr;
};

// The upper-left layout is the reference, and the other anchors are checked as shifts from it. Y
// grows upwards: the rectangle spans y 20 to 140, and its top is YMax.
TEST_F(TextLayoutTest, EachAlignmentPlacesTheBlockAtItsCornerEdgeOrCentre) {
  ASSERT_NE(font, nullptr);
  const Rect rect(10, 20, 300, 120);
  const TextLayoutSettings base{.fontSize = 24, .rect = rect, .alignment = TextAnchor::UpperLeft};
  const TextLayout upperLeft = Layout("Tap\nto start", base);
  ASSERT_EQ(upperLeft.lineCount, 2);
  const float spareX = rect.width - upperLeft.preferredSize.x;
  const float spareY = rect.height - upperLeft.preferredSize.y;
  // Without spare room in both directions the shifts would be zero and the anchors could not be
  // told apart.
  ASSERT_GT(spareX, 0);
  ASSERT_GT(spareY, 0);
  // The top-left block starts at the rectangle's left edge and just below its top.
  float left = 1e9f;
  float top = -1e9f;
  for (const GlyphQuad& quad : upperLeft.quads) {
    left = std::min(left, quad.x0);
    top = std::max(top, quad.y1);
  }
  // Glyphs do not fill their advance and line height exactly, so the block may start up to 3.6
  // units in from the left and end up to 9.6 units below the top at size 24.
  EXPECT_NEAR(left, rect.x, 0.15f * base.fontSize);
  EXPECT_LE(top, rect.YMax());
  EXPECT_GT(top, rect.YMax() - 0.4f * base.fontSize);

  // Lines are centred or right-aligned each on its own, so the shift is per line.
  struct Case {
    TextAnchor anchor;
    float column;  // 0 left, 0.5 centre, 1 right
    float band;    // 0 upper, 0.5 middle, 1 lower
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperCenter, 0.5f, 0},
      {TextAnchor::UpperRight, 1, 0},         {TextAnchor::MiddleLeft, 0, 0.5f},
      {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
      {TextAnchor::LowerLeft, 0, 1},          {TextAnchor::LowerCenter, 0.5f, 1},
      {TextAnchor::LowerRight, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.anchor)));
    TextLayoutSettings settings = base;
    settings.alignment = c.anchor;
    const TextLayout layout = Layout("Tap\nto start", settings);
    ASSERT_EQ(layout.quads.size(), upperLeft.quads.size());
    // Alignment moves the block but must not change its measured size.
    EXPECT_EQ(layout.preferredSize, upperLeft.preferredSize);
    for (std::size_t i = 0; i < layout.quads.size(); ++i) {
      const GlyphQuad& moved = layout.quads[i];
      const GlyphQuad& from = upperLeft.quads[i];
      const float lineSpare = rect.width - upperLeft.lines[static_cast<std::size_t>(from.line)].width;
      EXPECT_NEAR(moved.x0 - from.x0, lineSpare * c.column, 0.01f);
      // Negative because lower bands move the text down while y grows upwards.
      EXPECT_NEAR(moved.y1 - from.y1, -spareY * c.band, 0.01f);
      EXPECT_EQ(moved.u0, from.u0);
    }
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndBreaksWordsTooLongForIt) {
  ASSERT_NE(font, nullptr);
  // One unit more than "one two" needs, so rounding cannot push "two" to the next line. The check
  // below makes sure that "three four" does not fit.
  const float width = Width("one two") + 1;
  ASSERT_GT(Width("three four"), width);
  const TextLayout wrapped = Layout("one two three four", {.fontSize = 20, .rect = {0, 0, width, 200}});
  EXPECT_EQ(Lines(wrapped), (std::vector<std::string>{"onetwo", "three", "four"}));
  EXPECT_LE(wrapped.preferredSize.x, width);
  for (const GlyphQuad& quad : wrapped.quads)
    EXPECT_LE(quad.x0, width) << static_cast<char>(quad.codePoint);

  // Every line starts at the left edge: the spaces where a line broke stay behind.
  const TextLayout three = Layout("three", {.fontSize = 20, .rect = {0, 0, width, 200}});
  // Quads 0 to 5 are the letters of "one" and "two", so quad 6 is the "t" that begins the second
  // line.
  EXPECT_NEAR(wrapped.quads[6].x0, three.quads[0].x0, 1e-3f);

  const TextLayout overflow = Layout(
      "one two three four",
      {.fontSize = 20, .rect = {0, 0, width, 200}, .horizontalOverflow = HorizontalWrapMode::Overflow});
  EXPECT_EQ(overflow.lineCount, 1);
  EXPECT_GT(overflow.preferredSize.x, width);

  // There is no space to break at, so the word is split between letters. Joining the lines again
  // shows that none was lost or repeated.
  const TextLayout word = Layout("Congratulations", {.fontSize = 20, .rect = {0, 0, 60, 200}});
  EXPECT_GT(word.lineCount, 2);
  std::string letters;
  for (const std::string& line : Lines(word)) {
    EXPECT_FALSE(line.empty());
    letters += line;
  }
  EXPECT_EQ(letters, "Congratulations");
  EXPECT_LE(word.preferredSize.x, 60);

  // Line spacing scales the distance between baselines, and with it the block's height.
  const TextLayout single = Layout("a\na\na", {.fontSize = 20});
  const TextLayout doubled = Layout("a\na\na", {.fontSize = 20, .lineSpacing = 2});
  // The same letter on neighbouring lines has the same offset from its baseline, so the difference
  // is the distance between baselines.
  const float lineHeight = single.quads[0].y0 - single.quads[1].y0;
  EXPECT_GT(lineHeight, 20);
  EXPECT_NEAR(doubled.quads[0].y0 - doubled.quads[1].y0, 2 * lineHeight, 0.01f);
  // Three lines have two gaps, and doubled spacing adds one line height to each, so the block
  // grows by two.
  EXPECT_NEAR(doubled.preferredSize.y - single.preferredSize.y, 2 * lineHeight, 0.01f);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  ASSERT_NE(font, nullptr);
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
  // H beside H has no kerning, so the pair is as wide as its parts. This shows that the narrower
  // "AV" is not the effect of a general shrinking.
  EXPECT_NEAR(Width("HH"), 2 * Width("H"), 1e-3f);
}

TEST_F(TextLayoutTest, CyrillicLaysOutWithRealGlyphs) {
  ASSERT_NE(font, nullptr);
  const std::string text = "Уровень пройден";
  const TextLayout layout = Layout(text, {.fontSize = 20, .rect = {0, 0, 400, 40}});
  // Two words of seven letters; the space between them adds no quad.
  ASSERT_EQ(layout.quads.size(), 14u);
  std::set<std::pair<float, float>> places;
  std::set<char32_t> letters;
  for (const GlyphQuad& quad : layout.quads) {
    EXPECT_TRUE(font->HasGlyph(quad.codePoint)) << static_cast<int>(quad.codePoint);
    EXPECT_GT(quad.x1 - quad.x0, 0);
    places.insert({quad.u0, quad.v0});
    letters.insert(quad.codePoint);
  }
  // One atlas place per distinct letter: none of them fell back to the same box.
  EXPECT_EQ(places.size(), letters.size());
}

TEST_F(TextLayoutTest, AMissingGlyphDrawsTheFallbackBox) {
  ASSERT_NE(font, nullptr);
  // The test means nothing if the font has this character, so its absence is checked first.
  ASSERT_FALSE(font->HasGlyph(U'\U0010FFFD'));
  const TextLayout layout = Layout("a\U0010FFFD\U0010FFFCb", {.fontSize = 20, .rect = {0, 0, 400, 40}});
  ASSERT_EQ(layout.quads.size(), 4u);
  const GlyphQuad& box = layout.quads[1];
  EXPECT_GT(box.x1 - box.x0, 2);
  EXPECT_GT(box.y1 - box.y0, 2);
  // Both missing characters draw the same box, and it has ink.
  EXPECT_EQ(box.u0, layout.quads[2].u0);
  EXPECT_EQ(box.v0, layout.quads[2].v0);
  const engine::GlyphAtlas& atlas = engine::FontLibrary::Instance().Atlas();
  const engine::AtlasPage& page = atlas.Page(box.page);
  int ink = 0;
  // Turns the UVs back into pixel bounds on the page, whose rows are stored one after another, and
  // counts the pixels of more than about half coverage.
  for (int y = static_cast<int>(box.v0 * page.height); y < static_cast<int>(box.v1 * page.height); ++y)
    for (int x = static_cast<int>(box.u0 * page.width); x < static_cast<int>(box.u1 * page.width); ++x)
      ink += page.pixels[static_cast<std::size_t>(y * page.width + x)] > 128;
  EXPECT_GT(ink, 10);
}

TEST_F(TextLayoutTest, AMissingFontLogsOnceAndLaysOutNothing) {
  engine::FontLibrary& fonts = engine::FontLibrary::Instance();
  TextLayout layout;
  // The same request in three frames, as a text drawn every frame would make it, must not fill the
  // log.
  for (int frame = 0; frame < 3; ++frame)
    fonts.Layout("NoSuchFont", "Level 1", {.fontSize = 20, .rect = {0, 0, 100, 40}}, layout);
  EXPECT_TRUE(layout.quads.empty());
  EXPECT_EQ(layout.lineCount, 0);
  int lines = 0;
  for (const engine::LogEntry& entry : LogSink().Entries())
    lines += entry.message.find("Fonts/NoSuchFont.ttf") != std::string::npos;
  EXPECT_EQ(lines, 1);

  // A name with a path in it lays out nothing either, and bytes that are not a font give null.
  fonts.Layout("../Resources/ContentStorage", "x", {.fontSize = 20}, layout);
  EXPECT_TRUE(layout.quads.empty());
  EXPECT_EQ(engine::Font::FromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!'}, "junk"),
            nullptr);
}

}  // namespace
