/*
 * Wraps the stb_truetype reader, whose implementation is compiled into this source. FromFile loads
 * the bytes and hands them to FromBytes, which finds and initialises the first font in them before
 * a Font is built. The query methods then pass the parsed face to the reader, which looks up
 * tables in the bytes the Font owns, so bytes and face must live together.
 */
#include "engine/font/Font.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/log/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/font/detail/StbTrueType.h"

namespace engine {

struct Font::Face {
  stbtt_fontinfo info;
};

namespace {

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Reads through stream buffer iterators, so whitespace bytes are kept. An empty file gives the
  // same empty vector as one that does not open.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing, so it ends in
  // the same log line as a missing file.
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("Font: no font file at \"" + path.string() + "\"; text in it lays out nothing.");
    return nullptr;
  }
  std::vector<unsigned char> bytes = ReadFile(path);
  if (bytes.empty()) {
    Log::Error("Font: cannot read \"" + path.string() + "\"; text in it lays out nothing.");
    return nullptr;
  }
  return FromBytes(std::move(bytes), path.string());
}

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, std::string name) {
  auto face = std::make_unique<Face>();
  // The reader trusts its offsets; a file too short for the table directory is refused before it looks.
  const int offset = bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&face->info, bytes.data(), offset)) {
    Log::Error("Font: \"" + name + "\" is not a TrueType font; text in it lays out nothing.");
    return nullptr;
  }
  // The face was initialised on this buffer, so the vector is moved, not copied: a copy would
  // leave the face pointing at freed memory.
  return std::make_unique<Font>(Key(), std::move(name), std::move(bytes), std::move(face));
}

Font::Font(Key, std::string name, std::vector<unsigned char> bytes, std::unique_ptr<Face> face)
    : name_(std::move(name)), bytes_(std::move(bytes)), face_(std::move(face)) {
  // The face points into bytes_, whose buffer a move keeps where it was.
  face_->info.data = bytes_.data();
  stbtt_GetFontVMetrics(&face_->info, &metrics_.ascent, &metrics_.descent, &metrics_.lineGap);
}

// Defined here because destroying the unique_ptr needs the complete Face, which the header only
// declares.
Font::~Font() = default;

int Font::GlyphIndex(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
}

bool Font::IsBlank(int glyph) const {
  return stbtt_IsGlyphEmpty(&face_->info, glyph) != 0;
}

float Font::ScaleForSize(float pixelsPerEm) const {
  // The scale is pixels divided by the font's units per em. With 2048 units per em, 32 pixels
  // gives 1/64, so an advance of 1024 units is 16 pixels.
  return stbtt_ScaleForMappingEmToPixels(&face_->info, pixelsPerEm);
}

int Font::Advance(int glyph) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
  return advance;
}

int Font::Kerning(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(&face_->info, left, right);
}

Font::Box Font::GlyphBox(int glyph, float scale) const {
  Box box;
  // The reader rounds the box outward to whole pixels, so partly covered edge pixels fall inside
  // it.
  stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

void Font::Rasterize(int glyph, float scale, unsigned char* out, int width, int height, int stride) const {
  // The stride is the byte distance between rows of the target, which lets a glyph be drawn
  // straight into a wider page.
  stbtt_MakeGlyphBitmap(&face_->info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace engine
