#pragma once
// Flat quads for the passes after the scene: UI rectangles, glyphs, particles, lines and gizmos. Quads
// are added in drawing order; consecutive quads that share a texture and a blend mode form one run, and
// a device draws each run with one call. Screen batches are in pixels, origin at the lower-left corner;
// world batches go through the frame's camera, tested against the scene's depth but not writing it.
//
// The look of a quad is per vertex (SpriteShape), so plain rectangles, rounded boxes and soft dots mix
// in one run.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture2D;
struct AtlasPage;
struct GlyphQuad;

enum class SpriteShape : std::uint8_t {
  Solid,        // the colour
  Textured,     // the colour times the run's texture
  Coverage,     // the colour, its alpha times the run's glyph page
  SoftDot,      // a round dot fading to its edge
  RoundedRect,  // a box with rounded corners and an anti-aliased edge
};

enum class SpriteBlend : std::uint8_t { Alpha, Additive };
enum class SpriteSpace : std::uint8_t { Screen, World };

struct SpriteVertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;
  // RoundedRect: the point's offset from the box's centre, the box's half size and its corner radius, all
  // in pixels.
  float localX, localY, halfWidth, halfHeight, radius;
  float shape;  // a SpriteShape
};

struct SpriteRun {
  const Texture2D* texture = nullptr;  // Textured quads
  const AtlasPage* glyphs = nullptr;   // Coverage quads
  SpriteBlend blend = SpriteBlend::Alpha;
  std::uint32_t first = 0;  // vertices: six a quad
  std::uint32_t count = 0;
};

struct SpriteQuad {
  Vector3 corners[4];   // lower-left, lower-right, upper-right, upper-left
  Rect uv{0, 0, 1, 1};  // u, v of the lower-left corner, then size; v grows upwards
  Color color = Color::White();
  SpriteShape shape = SpriteShape::Solid;
  float radius = 0;  // RoundedRect
  const Texture2D* texture = nullptr;
  const AtlasPage* glyphs = nullptr;
  SpriteBlend blend = SpriteBlend::Alpha;

  // The corners of the axis-aligned rectangle from (x0, y0) to (x1, y1) in the plane z = 0.
  void SetCorners(float x0, float y0, float x1, float y1) {
    corners[0] = {x0, y0, 0};
    corners[1] = {x1, y0, 0};
    corners[2] = {x1, y1, 0};
    corners[3] = {x0, y1, 0};
  }
};

class SpriteBatch {
 public:
  SpriteSpace space = SpriteSpace::Screen;
  std::vector<SpriteVertex> vertices;
  std::vector<SpriteRun> runs;

  // Keeps the storage, so a steady frame allocates nothing.
  void Clear() {
    vertices.clear();
    runs.clear();
  }
  bool Empty() const { return vertices.empty(); }

  void Add(const SpriteQuad& quad);
  // A screen rectangle (pixels, lower-left origin) in one colour, or rounded by `radius` pixels.
  void AddRect(const Rect& rect, Color color, float radius = 0);
  // A laid-out glyph in the plane of the batch, raised by `dy`, sampling its atlas page's coverage.
  void AddGlyph(const GlyphQuad& glyph, const AtlasPage& page, Color color, float dy = 0);
};

}  // namespace engine
