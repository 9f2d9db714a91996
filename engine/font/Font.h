#pragma once
// A TrueType font read from a file: glyph lookup by code point, metrics, kerning and glyph rasterising.
// Sizes are in pixels per em; metrics come back in the font's own units, which ScaleForSize converts.
// Read-only once loaded, so one font serves any number of atlases and layouts.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
 public:
  // The font in `path`; nullptr, with a log line naming the file, when it is missing or not a font.
  static std::unique_ptr<Font> FromFile(const std::filesystem::path& path);
  // The font in `bytes` (a whole .ttf); nullptr, logged under `name`, when they are not a font.
  static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> bytes, std::string name);

  // Made through FromFile or FromBytes only.
  struct Key {
   private:
    friend class Font;
    Key() = default;
  };
  struct Face;
  Font(Key, std::string name, std::vector<unsigned char> bytes, std::unique_ptr<Face> face);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }

  // The glyph of `codePoint`; 0, the font's fallback glyph, when the font has none.
  int GlyphIndex(char32_t codePoint) const;
  bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
  // Whether the glyph draws anything (a space does not).
  bool IsBlank(int glyph) const;

  // Font units to pixels at `pixelsPerEm`.
  float ScaleForSize(float pixelsPerEm) const;

  // In font units: above the baseline (positive), below it (negative), and the gap between lines.
  struct VerticalMetrics {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
  };
  const VerticalMetrics& Metrics() const { return metrics_; }
  // How far the pen moves after `glyph`, in font units.
  int Advance(int glyph) const;
  // The extra pen movement between two glyphs, in font units (0 where the font has no pair).
  int Kerning(int left, int right) const;

  // The pixel box of `glyph` at `scale` relative to the pen on the baseline, +y down (y0 is negative
  // above the baseline).
  struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
  };
  Box GlyphBox(int glyph, float scale) const;
  // Draws `glyph` at `scale` as 8-bit coverage into `out` (row 0 at the top), within width x height.
  void Rasterize(int glyph, float scale, unsigned char* out, int width, int height, int stride) const;

 private:
  std::string name_;
  std::vector<unsigned char> bytes_;  // the face reads straight from these
  std::unique_ptr<Face> face_;
  VerticalMetrics metrics_;
};

}  // namespace engine
