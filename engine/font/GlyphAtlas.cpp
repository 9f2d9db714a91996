/*
 * Rasterises glyphs on first request and packs them into fixed-size pages. Glyph builds a key and
 * returns the cached entry, or has Place measure the glyph, reserve a spot, draw it and mark the
 * texels dirty. Pages and packers are parallel lists sharing one index, and AddPage grows both.
 * Spots are never freed, so placed glyphs stay put.
 */
#include "engine/font/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/font/Font.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The fallback box of a font without an outline for its fallback glyph: a frame half an em wide and
// seven tenths of an em tall, standing on the baseline.
constexpr float kBoxWidthEm = 0.5f;
constexpr float kBoxHeightEm = 0.7f;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {}

GlyphAtlas::~GlyphAtlas() = default;

// Packs the font's slot into the top 16 bits, the size into the next 16 and the glyph into the low
// 32: slot 1, size 32, glyph 36 gives 0x0001002000000024. Fonts are only appended, so a slot, and
// with it the keys made from it, never changes.
std::uint64_t GlyphAtlas::KeyOf(const Font& font, int glyph, int pixelSize) {
  auto it = std::find(fonts_.begin(), fonts_.end(), &font);
  if (it == fonts_.end()) it = fonts_.insert(fonts_.end(), &font);
  const auto slot = static_cast<std::uint64_t>(it - fonts_.begin());
  return (slot << 48) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) |
         static_cast<std::uint32_t>(glyph);
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, int glyph, int pixelSize) {
  // Keeps the size within the 16 bits KeyOf gives it, so two sizes cannot share a key through the
  // mask.
  pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
  const std::uint64_t key = KeyOf(font, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Empty results are stored as well, so a blank or oversized glyph is not tried again. References
  // to unordered_map elements survive rehashing, so earlier callers' references hold.
  return glyphs_.emplace(key, Place(font, glyph, pixelSize)).first->second;
}

AtlasGlyph GlyphAtlas::Place(const Font& font, int glyph, int pixelSize) {
  const float scale = font.ScaleForSize(static_cast<float>(pixelSize));
  const bool drawnBox = glyph == 0 && font.IsBlank(0);
  if (font.IsBlank(glyph) && !drawnBox) return {};

  AtlasGlyph placed;
  if (drawnBox) {
    // At 20 pixels per em the box is 10 wide and 14 tall, offset 2 to the right and 14 up. The
    // minimum of 3 leaves a hole inside a frame one texel thick.
    placed.width = std::max(3, static_cast<int>(std::lround(kBoxWidthEm * static_cast<float>(pixelSize))));
    placed.height = std::max(3, static_cast<int>(std::lround(kBoxHeightEm * static_cast<float>(pixelSize))));
    placed.offsetX = std::max(1, pixelSize / 10);
    placed.offsetY = -placed.height;
  } else {
    const Font::Box box = font.GlyphBox(glyph, scale);
    placed.width = box.Width();
    placed.height = box.Height();
    placed.offsetX = box.x0;
    placed.offsetY = box.y0;
  }
  if (placed.width <= 0 || placed.height <= 0) return {};

  const int w = placed.width + 2 * kPadding;
  const int h = placed.height + 2 * kPadding;
  if (w > pageSize_ || h > pageSize_) {
    Log::Warning("GlyphAtlas: glyph " + std::to_string(glyph) + " of \"" + font.Name() + "\" at " +
                 std::to_string(pixelSize) + " px does not fit a " + std::to_string(pageSize_) +
                 " px page; it is not drawn.");
    return {};
  }
  std::size_t page = 0;
  int x = 0;
  int y = 0;
  // Starts from the first page each time, so a small glyph can still fill room left on an older
  // page.
  while (page < pages_.size() && !Reserve(page, w, h, x, y))
    ++page;
  if (page == pages_.size()) {
    AddPage();
    // Cannot fail: the new page is empty, and the size check above ensured that w and h fit.
    Reserve(page, w, h, x, y);
  }

  AtlasPage& target = *pages_[page];
  placed.page = static_cast<int>(page);
  placed.x = x + kPadding;
  placed.y = y + kPadding;
  const float size = static_cast<float>(pageSize_);
  placed.u0 = static_cast<float>(placed.x) / size;
  placed.v0 = static_cast<float>(placed.y) / size;
  placed.u1 = static_cast<float>(placed.x + placed.width) / size;
  placed.v1 = static_cast<float>(placed.y + placed.height) / size;
  if (drawnBox) {
    DrawBox(target, placed);
  } else {
    // Points at the glyph's first texel inside the padding. With the page width as stride, rows
    // land under each other and the padding stays zero.
    unsigned char* origin =
        target.pixels.data() + static_cast<std::size_t>(placed.y) * target.width + placed.x;
    font.Rasterize(glyph, scale, origin, placed.width, placed.height, target.width);
  }
  MarkDirty(target, placed.x, placed.y, placed.width, placed.height);
  return placed;
}

bool GlyphAtlas::Reserve(std::size_t page, int w, int h, int& x, int& y) {
  Packer& packer = packers_[page];
  // A shelf a little taller than the glyph takes it, so glyphs of one size share shelves without
  // leaving tall gaps above small ones.
  for (Shelf& shelf : packer.shelves) {
    // A glyph 16 texels high accepts shelves from 16 to 22 high (16 + 4 + 2); taller ones are
    // passed over even if they have room.
    if (shelf.height < h || shelf.height > h + h / 4 + 2 || shelf.nextX + w > pageSize_) continue;
    x = shelf.nextX;
    y = shelf.y;
    shelf.nextX += w;
    return true;
  }
  if (packer.nextY + h > pageSize_) return false;
  // The shelf's height is fixed by its first glyph, and its nextX starts at w because that glyph
  // already takes the left end.
  packer.shelves.push_back({packer.nextY, h, w});
  x = 0;
  y = packer.nextY;
  packer.nextY += h;
  return true;
}

void GlyphAtlas::AddPage() {
  auto page = std::make_unique<AtlasPage>();
  page->width = pageSize_;
  page->height = pageSize_;
  page->pixels.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
  // A new page is all dirty: the renderer has never seen it.
  MarkDirty(*page, 0, 0, pageSize_, pageSize_);
  pages_.push_back(std::move(page));
  packers_.emplace_back();
}

void GlyphAtlas::MarkDirty(AtlasPage& page, int x, int y, int w, int h) {
  AtlasDirtyRect& dirty = page.dirty;
  if (dirty.width == 0) {
    dirty = {x, y, w, h};
  } else {
    // The far edges are computed before dirty.x and dirty.y move, since they depend on the old
    // values. Joining {1, 1, 10, 14} and {13, 1, 8, 12} gives {1, 1, 20, 14}.
    const int x1 = std::max(dirty.x + dirty.width, x + w);
    const int y1 = std::max(dirty.y + dirty.height, y + h);
    dirty.x = std::min(dirty.x, x);
    dirty.y = std::min(dirty.y, y);
    dirty.width = x1 - dirty.x;
    dirty.height = y1 - dirty.y;
  }
  // Both counters rise together, which keeps version_ equal to the sum over the pages.
  ++page.version;
  ++version_;
}

AtlasDirtyRect GlyphAtlas::TakeDirty(int page) {
  if (page < 0 || page >= PageCount()) return {};
  AtlasDirtyRect dirty = pages_[static_cast<std::size_t>(page)]->dirty;
  // Only the rectangle is reset; the version stays, so a caller must remember the last version it
  // saw.
  pages_[static_cast<std::size_t>(page)]->dirty = {};
  return dirty;
}

void GlyphAtlas::DrawBox(AtlasPage& page, const AtlasGlyph& glyph) {
  const int thickness = std::max(1, glyph.width / 8);
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const bool edge = row < thickness || row >= glyph.height - thickness || column < thickness ||
                        column >= glyph.width - thickness;
      // Writes the frame only; the inside keeps the zeros that AddPage filled in.
      if (edge) page.pixels[static_cast<std::size_t>(glyph.y + row) * page.width + glyph.x + column] = 0xFF;
    }
  }
}

}  // namespace engine
