#pragma once
// The glyph pixels that text is drawn from: single-channel (8-bit coverage) pages of a fixed size, filled
// on demand as glyphs are first asked for, each glyph rasterised at the exact pixel size it is drawn at.
//
// Sized glyphs rather than one distance field: UI labels are drawn at a handful of sizes, and a glyph
// rasterised at its size is sharper at small sizes than a field, with no shader of its own. When a page is
// full a new page starts instead of the page growing, so a glyph never moves and its UVs hold for good:
// a layout made earlier stays valid. A page's version counts its changes, so a renderer re-uploads a page
// (or just its dirty rectangle) only when it changed.
//
// An atlas keys its glyphs by font; it must not outlive a font it has glyphs of.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

// One glyph at one pixel size, as placed in the atlas.
struct AtlasGlyph {
  int page = -1;  // -1 when the glyph has no pixels (a space, or too big for a page)
  // Its texels in the page: left, top, size.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // UVs of its top-left (u0, v0) and bottom-right (u1, v1) corners; v = 0 is the page's first row.
  float u0 = 0;
  float v0 = 0;
  float u1 = 0;
  float v1 = 0;
  // From the pen on the baseline to the bitmap's top-left corner, in pixels, +y down.
  int offsetX = 0;
  int offsetY = 0;
};

// Changed texels since the renderer last took them; empty when width is 0.
struct AtlasDirtyRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height, row 0 at the top
  std::uint64_t version = 0;         // bumped whenever pixels change
  AtlasDirtyRect dirty;
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 512;
  // Empty texels around every glyph, so sampling at its edge never reads a neighbour.
  static constexpr int kPadding = 1;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // `glyph` of `font` at `pixelSize` pixels per em, rasterised and packed on its first request. A glyph
  // that cannot fit a page is logged once and has no pixels. The reference stays valid for the atlas' life.
  const AtlasGlyph& Glyph(const Font& font, int glyph, int pixelSize);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
  // The dirty rectangle of a page, cleared: what a renderer uploads after seeing a new version.
  AtlasDirtyRect TakeDirty(int page);
  // Sum of the pages' versions: one compare tells a renderer whether anything changed at all.
  std::uint64_t Version() const { return version_; }
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };
  struct Packer {
    std::vector<Shelf> shelves;
    int nextY = 0;  // where the next shelf starts
  };

  std::uint64_t KeyOf(const Font& font, int glyph, int pixelSize);
  AtlasGlyph Place(const Font& font, int glyph, int pixelSize);
  // A free spot of w x h texels (padding included) on `page`; false when it is full.
  bool Reserve(std::size_t page, int w, int h, int& x, int& y);
  void AddPage();
  void MarkDirty(AtlasPage& page, int x, int y, int w, int h);
  // The font's fallback box, drawn where the font has no outline for its fallback glyph.
  void DrawBox(AtlasPage& page, const AtlasGlyph& glyph);

  int pageSize_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::vector<Packer> packers_;
  std::vector<const Font*> fonts_;  // a font's place here is its part of the key
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
