#pragma once
// An axis-aligned 2D rectangle given by its minimum corner and size (UI and screen space, +Y up).
// Min and max are x and x + width as stored; a negative size makes an empty rectangle for Contains.

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  // Setting one edge keeps the opposite edge where it is.
  void SetXMin(float v) {
    width = XMax() - v;
    x = v;
  }
  void SetYMin(float v) {
    height = YMax() - v;
    y = v;
  }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }

  Vector2 Position() const { return {x, y}; }
  void SetPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  Vector2 Size() const { return {width, height}; }
  void SetSize(Vector2 s) {
    width = s.x;
    height = s.y;
  }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Moves the rectangle, keeping its size.
  void SetCenter(Vector2 c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }

  // Min edges inside, max edges outside, so tiled rectangles never both contain a point.
  bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
  // Shares some area (touching edges do not count).
  bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }

  REFLECT(Rect, FIELD(x), FIELD(y), FIELD(width), FIELD(height))
};

// Exact, field by field.
inline bool operator==(const Rect& p, const Rect& q) {
  return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
}
inline bool operator!=(const Rect& p, const Rect& q) {
  return !(p == q);
}

}  // namespace engine
