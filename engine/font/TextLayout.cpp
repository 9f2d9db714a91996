#include "engine/font/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"

namespace engine {
namespace {

// Room for rounding, so a line exactly as wide as the rectangle does not wrap.
constexpr float kFitTolerance = 1e-3f;
constexpr int kSpacesPerTab = 4;

enum class Column { Left, Center, Right };
enum class Band { Upper, Middle, Lower };

Column ColumnOf(TextAnchor anchor) {
  return static_cast<Column>(static_cast<int>(anchor) % 3);
}

Band BandOf(TextAnchor anchor) {
  return static_cast<Band>(static_cast<int>(anchor) / 3);
}

// One pass over the text; quads are placed with x from their line's start and y from its baseline, and
// moved to their place once every line is known.
class Layouter {
 public:
  Layouter(const Font& font, GlyphAtlas& atlas, const TextLayoutSettings& settings, TextLayout& out)
      : font_(font), atlas_(atlas), settings_(settings), out_(out) {
    scale_ = font.ScaleForSize(settings.fontSize);
    pixelSize_ = std::max(1, static_cast<int>(std::lround(settings.fontSize * settings.pixelsPerUnit)));
    texel_ = settings.fontSize / static_cast<float>(pixelSize_);
    wrap_ = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    space_ = font.GlyphIndex(U' ');
  }

  void Run(std::string_view text) {
    if (text.empty()) return;
    out_.lines.push_back({0, 0});
    for (std::size_t pos = 0; pos < text.size();)
      Add(NextCodePoint(text, pos));
    out_.lines.back().width = lineWidth_;
    Align();
  }

 private:
  void Add(char32_t code) {
    if (code == U'\n') return NewLine(lineWidth_, static_cast<int>(out_.quads.size()));
    if (code == U' ' || code == U'\t') return AddSpace(code == U'\t' ? kSpacesPerTab : 1);
    if (code < 0x20 || code == 0x7F) return;  // other control characters draw nothing
    AddGlyph(code);
  }

  void AddSpace(int count) {
    for (int i = 0; i < count; ++i) {
      penX_ += Kerned(space_) + static_cast<float>(font_.Advance(space_)) * scale_;
      previous_ = space_;
    }
    // The next word may start a line of its own; the spaces then stay behind, unmeasured.
    breakQuad_ = static_cast<int>(out_.quads.size());
    breakWidth_ = lineWidth_;
    breakX_ = penX_;
    wordChars_ = 0;
  }

  void AddGlyph(char32_t code) {
    const int glyph = font_.GlyphIndex(code);
    const float advance = static_cast<float>(font_.Advance(glyph)) * scale_;
    float x = penX_ + Kerned(glyph);
    if (wrap_ && lineChars_ > 0 && x + advance > settings_.rect.width + kFitTolerance) {
      if (breakQuad_ >= 0) MoveWordToNewLine();
      x = penX_ + Kerned(glyph);
      // A word wider than the line breaks inside itself.
      if (lineChars_ > 0 && x + advance > settings_.rect.width + kFitTolerance) {
        NewLine(lineWidth_, static_cast<int>(out_.quads.size()));
        x = 0;
      }
    }
    Emit(code, glyph, x);
    penX_ = x + advance;
    lineWidth_ = penX_;
    previous_ = glyph;
    ++lineChars_;
    ++wordChars_;
  }

  float Kerned(int glyph) const {
    return previous_ < 0 ? 0.0f : static_cast<float>(font_.Kerning(previous_, glyph)) * scale_;
  }

  void Emit(char32_t code, int glyph, float x) {
    const AtlasGlyph& placed = atlas_.Glyph(font_, glyph, pixelSize_);
    if (placed.page < 0) return;
    GlyphQuad quad;
    quad.x0 = x + static_cast<float>(placed.offsetX) * texel_;
    quad.x1 = quad.x0 + static_cast<float>(placed.width) * texel_;
    quad.y1 = -static_cast<float>(placed.offsetY) * texel_;
    quad.y0 = quad.y1 - static_cast<float>(placed.height) * texel_;
    quad.u0 = placed.u0;
    quad.v0 = placed.v0;
    quad.u1 = placed.u1;
    quad.v1 = placed.v1;
    quad.page = placed.page;
    quad.codePoint = code;
    quad.line = static_cast<int>(out_.lines.size()) - 1;
    out_.quads.push_back(quad);
  }

  void NewLine(float width, int firstQuad) {
    out_.lines.back().width = width;
    out_.lines.push_back({firstQuad, 0});
    penX_ = 0;
    lineWidth_ = 0;
    previous_ = -1;
    breakQuad_ = -1;
    lineChars_ = 0;
    wordChars_ = 0;
  }

  // The word after the line's last spaces goes down to a new line, keeping its own spacing.
  void MoveWordToNewLine() {
    const int first = breakQuad_;
    const float shift = breakX_;
    const float width = lineWidth_ - shift;
    const float pen = penX_ - shift;
    const int chars = wordChars_;
    const int previous = previous_;
    NewLine(breakWidth_, first);
    const int line = static_cast<int>(out_.lines.size()) - 1;
    for (std::size_t i = static_cast<std::size_t>(first); i < out_.quads.size(); ++i) {
      out_.quads[i].x0 -= shift;
      out_.quads[i].x1 -= shift;
      out_.quads[i].line = line;
    }
    penX_ = pen;
    lineWidth_ = width;
    lineChars_ = chars;
    wordChars_ = chars;
    previous_ = chars > 0 ? previous : -1;  // no kerning against the spaces left behind
  }

  void Align() {
    const Font::VerticalMetrics& metrics = font_.Metrics();
    const float ascent = static_cast<float>(metrics.ascent) * scale_;
    const float descent = static_cast<float>(metrics.descent) * scale_;
    const float lineHeight =
        (ascent - descent + static_cast<float>(metrics.lineGap) * scale_) * settings_.lineSpacing;
    const int count = static_cast<int>(out_.lines.size());
    const float blockHeight = ascent - descent + static_cast<float>(count - 1) * lineHeight;
    const Rect& rect = settings_.rect;
    float top = rect.YMax();
    if (BandOf(settings_.alignment) == Band::Middle) top = rect.y + (rect.height + blockHeight) * 0.5f;
    if (BandOf(settings_.alignment) == Band::Lower) top = rect.y + blockHeight;

    float widest = 0;
    for (int i = 0; i < count; ++i) {
      const TextLayout::Line& line = out_.lines[static_cast<std::size_t>(i)];
      widest = std::max(widest, line.width);
      float left = rect.x;
      if (ColumnOf(settings_.alignment) == Column::Center) left = rect.x + (rect.width - line.width) * 0.5f;
      if (ColumnOf(settings_.alignment) == Column::Right) left = rect.XMax() - line.width;
      const float baseline = top - ascent - static_cast<float>(i) * lineHeight;
      const std::size_t end =
          i + 1 < count ? static_cast<std::size_t>(out_.lines[static_cast<std::size_t>(i) + 1].firstQuad)
                        : out_.quads.size();
      for (std::size_t q = static_cast<std::size_t>(line.firstQuad); q < end; ++q) {
        GlyphQuad& quad = out_.quads[q];
        quad.x0 += left;
        quad.x1 += left;
        quad.y0 += baseline;
        quad.y1 += baseline;
      }
    }
    out_.lineCount = count;
    out_.preferredSize = {widest, blockHeight};
  }

  const Font& font_;
  GlyphAtlas& atlas_;
  const TextLayoutSettings& settings_;
  TextLayout& out_;
  float scale_ = 1;  // layout units per font unit
  int pixelSize_ = 1;
  float texel_ = 1;  // layout units per rasterised pixel
  bool wrap_ = true;
  int space_ = 0;

  float penX_ = 0;
  float lineWidth_ = 0;  // to the end of the line's last glyph, trailing spaces left out
  int previous_ = -1;    // the glyph before, for kerning; none at a line's start
  int lineChars_ = 0;
  // The last break opportunity of the line: the first quad after its spaces, the line's width before
  // them, and the pen after them; breakQuad_ is -1 when the line has none.
  int breakQuad_ = -1;
  float breakWidth_ = 0;
  float breakX_ = 0;
  int wordChars_ = 0;
};

}  // namespace

void LayoutText(const Font* font, GlyphAtlas& atlas, std::string_view text,
                const TextLayoutSettings& settings, TextLayout& out) {
  out.Clear();
  if (!font || settings.fontSize <= 0) return;
  Layouter(*font, atlas, settings, out).Run(text);
}

}  // namespace engine
