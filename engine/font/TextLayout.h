#pragma once
// Places a UTF-8 string in a rectangle as glyph quads for a renderer to draw from a GlyphAtlas: lines
// broken at '\n' and, when wrapping, at spaces (or inside a word too long for the line), each line aligned
// by the label's TextAnchor, kerning applied where the font has it. Layout space is the rectangle's own,
// +Y up (UI space); the first line's ascent touches the top of the text block.
//
//   engine::TextLayout layout;
//   engine::LayoutText(font, atlas, "Level 3", {.fontSize = 32, .rect = {0, 0, 300, 60}}, layout);
//   for (const engine::GlyphQuad& quad : layout.quads) ...   // draw with atlas.Page(quad.page)

#include <string_view>
#include <vector>

#include "engine/font/TextAnchor.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Font;
class GlyphAtlas;

// What a line longer than the rectangle does: break onto the next line, or run past the edge.
enum class HorizontalWrapMode { Wrap, Overflow };
REFLECT_ENUM(HorizontalWrapMode, Wrap, Overflow)

struct TextLayoutSettings {
  float fontSize = 14;  // layout units per em
  Rect rect{};  // where the text goes; with wrapping, its width is the line length
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;  // times the font's line height
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // Screen pixels per layout unit (a canvas' scale factor): glyphs are rasterised at fontSize times this,
  // so they stay sharp when the canvas is scaled.
  float pixelsPerUnit = 1;
};

struct GlyphQuad {
  // Corners in layout space, +Y up: left, bottom, right, top.
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
  // Atlas UVs of the quad's top-left (u0, v0) and bottom-right (u1, v1) corners, on page `page`.
  float u0 = 0;
  float v0 = 0;
  float u1 = 0;
  float v1 = 0;
  int page = 0;
  char32_t codePoint = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // glyphs with pixels, in text order
  // The laid-out block: its widest line (trailing spaces left out) and the height of its lines.
  Vector2 preferredSize;
  int lineCount = 0;

  // Where each line's quads start and how wide the line is; kept so a layout reuses its storage.
  struct Line {
    int firstQuad = 0;
    float width = 0;
  };
  std::vector<Line> lines;

  void Clear() {
    quads.clear();
    lines.clear();
    preferredSize = {};
    lineCount = 0;
  }
};

// Lays `text` out into `out`, reusing its storage, and adds missing glyphs to `atlas`. A code point the
// font lacks draws the font's fallback box. Without a font (one that failed to load) the layout is empty.
void LayoutText(const Font* font, GlyphAtlas& atlas, std::string_view text,
                const TextLayoutSettings& settings, TextLayout& out);

}  // namespace engine
