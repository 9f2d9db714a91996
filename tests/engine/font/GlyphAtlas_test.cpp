// The glyph atlas: glyphs packed without overlap, new pages when one is full while earlier glyphs keep
// their place and UVs, versions and dirty rectangles that tell a renderer what to upload, and a cache that
// rasterises each glyph once.

#include "engine/font/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/font/Font.h"
#include "engine/font/TextLayout.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "support/ShippedAssets.h"

namespace {

using engine::AtlasGlyph;
using engine::GlyphAtlas;

// The caller owns the font. The tests check it for null before use, since nothing after that makes
// sense without it.
std::unique_ptr<engine::Font> ShippedFont() {
  return engine::Font::FromFile(std::filesystem::path(testsupport::ShippedAssetsPath()) /
                                "Fonts/DejaVuSans.ttf");
}

// Rectangles that merely touch do not overlap: one at x 0 with width 10 and one at x 10 are
// neighbours. Glyphs on different pages never overlap, whatever their coordinates.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, GrowsByPagesWithoutMovingGlyphsPlacedEarlier) {
  const std::unique_ptr<engine::Font> font = ShippedFont();
  ASSERT_NE(font, nullptr);
  // Pages of 128 by 128 pixels are small enough for the capitals at two sizes to spill onto a
  // second page.
  GlyphAtlas atlas(128);
  const AtlasGlyph first = atlas.Glyph(*font, font->GlyphIndex(U'W'), 32);
  ASSERT_EQ(first.page, 0);
  EXPECT_EQ(atlas.TakeDirty(0).width, 128);  // a new page is dirty whole
  // Taking the dirty rectangle also clears it, so a second take with no new glyph in between is
  // empty.
  EXPECT_EQ(atlas.TakeDirty(0).width, 0);

  std::vector<AtlasGlyph> placed{first};
  const std::uint64_t before = atlas.Page(0).version;
  for (char32_t code = U'A'; code <= U'Z'; ++code) {
    for (int size : {30, 32})
      placed.push_back(atlas.Glyph(*font, font->GlyphIndex(code), size));
  }
  ASSERT_GT(atlas.PageCount(), 1);
  // Page 0 went on receiving glyphs after the first, and a renderer that compares versions has to
  // notice.
  EXPECT_GT(atlas.Page(0).version, before);

  // Asked for after more pages were added: quads already built with the old page and UVs must stay
  // valid.
  const AtlasGlyph again = atlas.Glyph(*font, font->GlyphIndex(U'W'), 32);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.u0, first.u0);
  EXPECT_EQ(again.v1, first.v1);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].page, 0);
    // UVs are fractions of the page, so a glyph 32 pixels wide spans 32 / 128 = 0.25.
    EXPECT_FLOAT_EQ(placed[i].u1 - placed[i].u0, placed[i].width / 128.0f);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].x == placed[j].x && placed[i].y == placed[j].y && placed[i].page == placed[j].page)
        continue;  // the same glyph asked for twice
      EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
    }
  }
}

TEST(GlyphAtlasTest, ALayoutAgainRasterisesNothingAndASpaceTakesNoRoom) {
  const std::unique_ptr<engine::Font> font = ShippedFont();
  ASSERT_NE(font, nullptr);
  GlyphAtlas atlas;
  engine::TextLayout layout;
  engine::LayoutText(font.get(), atlas, "Level 12 complete", {.fontSize = 28}, layout);
  const std::uint64_t version = atlas.Version();
  const std::size_t glyphs = atlas.GlyphCount();
  engine::LayoutText(font.get(), atlas, "Level 12 complete", {.fontSize = 28}, layout);
  // An unchanged version means that no pixel was written, so there is nothing to upload again.
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(atlas.GlyphCount(), glyphs);
  // Page -1 marks a glyph without a picture; callers have to check it before they look up a page.
  EXPECT_EQ(atlas.Glyph(*font, font->GlyphIndex(U' '), 28).page, -1);
  // Twice the canvas scale rasterises at twice the pixels, for the same layout size.
  engine::TextLayout sharp;
  engine::LayoutText(font.get(), atlas, "L", {.fontSize = 28, .pixelsPerUnit = 2}, sharp);
  engine::LayoutText(font.get(), atlas, "L", {.fontSize = 28}, layout);
  // The quad keeps its layout size within one unit, while the next check finds about twice the
  // height in the atlas. The tolerances leave room for rounding to whole pixels.
  EXPECT_NEAR(sharp.quads[0].y1 - sharp.quads[0].y0, layout.quads[0].y1 - layout.quads[0].y0, 1.0f);
  EXPECT_NEAR(sharp.quads[0].v1 - sharp.quads[0].v0, 2 * (layout.quads[0].v1 - layout.quads[0].v0),
              2.0f / 512);
}

TEST(GlyphAtlasTest, AGlyphTooBigForAPageIsLoggedOnceAndNotDrawn) {
  const std::unique_ptr<engine::Font> font = ShippedFont();
  ASSERT_NE(font, nullptr);
  engine::MemoryLogSink log;
  engine::ScopedLogSink scope(log);
  GlyphAtlas atlas(64);
  EXPECT_EQ(atlas.Glyph(*font, font->GlyphIndex(U'M'), 200).page, -1);
  // The refusal is remembered: the second request gives the same answer without another log entry.
  EXPECT_EQ(atlas.Glyph(*font, font->GlyphIndex(U'M'), 200).page, -1);
  EXPECT_EQ(log.Entries().size(), 1u);
  // The size is checked before a page is made, so a refused glyph leaves no empty page behind.
  EXPECT_EQ(atlas.PageCount(), 0);
}

}  // namespace
