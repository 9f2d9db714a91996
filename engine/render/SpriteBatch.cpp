/*
 * Turns quads into plain triangle vertices and groups them into runs. AddRect and AddGlyph only
 * fill in a SpriteQuad; Add does the expansion and decides whether the last run continues.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>

#include "engine/font/TextLayout.h"

namespace engine {

void SpriteBatch::Add(const SpriteQuad& quad) {
  // Only the last run is compared, which keeps the drawing order: textures A, B, A make three
  // runs. Shape is left out because each vertex carries it.
  const bool sameRun = !runs.empty() && runs.back().texture == quad.texture &&
                       runs.back().glyphs == quad.glyphs && runs.back().blend == quad.blend;
  if (!sameRun) {
    runs.push_back({quad.texture, quad.glyphs, quad.blend, static_cast<std::uint32_t>(vertices.size()), 0});
  }
  // The box's half size from its edges, for the rounded shape's distance to the edge.
  const float halfWidth = (quad.corners[1] - quad.corners[0]).Magnitude() * 0.5f;
  const float halfHeight = (quad.corners[3] - quad.corners[0]).Magnitude() * 0.5f;
  // A 100 x 20 box asked for radius 30 gets 10, its smaller half size; a negative radius becomes
  // 0.
  const float radius = std::clamp(quad.radius, 0.0f, std::min(halfWidth, halfHeight));
  const float u[4] = {quad.uv.x, quad.uv.x + quad.uv.width, quad.uv.x + quad.uv.width, quad.uv.x};
  const float v[4] = {quad.uv.y, quad.uv.y, quad.uv.y + quad.uv.height, quad.uv.y + quad.uv.height};
  const float sx[4] = {-halfWidth, halfWidth, halfWidth, -halfWidth};
  const float sy[4] = {-halfHeight, -halfHeight, halfHeight, halfHeight};
  // Two triangles share the diagonal from corner 0 to 2. There is no index list, so those corners
  // are repeated.
  constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int corner : kOrder) {
    const Vector3& p = quad.corners[corner];
    vertices.push_back({p.x, p.y, p.z, u[corner], v[corner], quad.color.r, quad.color.g, quad.color.b,
                        quad.color.a, sx[corner], sy[corner], halfWidth, halfHeight, radius,
                        static_cast<float>(quad.shape)});
  }
  runs.back().count += 6;
}

void SpriteBatch::AddRect(const Rect& rect, Color color, float radius) {
  SpriteQuad quad;
  quad.SetCorners(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
  quad.color = color;
  quad.radius = radius;
  quad.shape = radius > 0 ? SpriteShape::RoundedRect : SpriteShape::Solid;
  Add(quad);
}

void SpriteBatch::AddGlyph(const GlyphQuad& glyph, const AtlasPage& page, Color color, float dy) {
  SpriteQuad quad;
  quad.SetCorners(glyph.x0, glyph.y0 + dy, glyph.x1, glyph.y1 + dy);
  // The atlas' v grows downwards from the glyph's top; the quad's from its bottom.
  quad.uv = {glyph.u0, glyph.v1, glyph.u1 - glyph.u0, glyph.v0 - glyph.v1};
  quad.color = color;
  quad.shape = SpriteShape::Coverage;
  quad.glyphs = &page;
  Add(quad);
}

}  // namespace engine
