/*
 * Tests points against a box stored as a centre offset and a size, in the rectangle's own units;
 * screen positions are first mapped into that space.
 */
#include "engine/ui/BoxCollider2D.h"

#include <cmath>

#include "engine/ui/detail/UILayout.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
  size = Vector2(std::fabs(value.x), std::fabs(value.y));
}

bool BoxCollider2D::OverlapPoint(Vector2 localPoint) const {
  const Vector2 half = size * 0.5f;
  const Vector2 from = offset - half;
  const Vector2 to = offset + half;
  return localPoint.x >= from.x && localPoint.x <= to.x && localPoint.y >= from.y && localPoint.y <= to.y;
}

bool BoxCollider2D::OverlapScreenPoint(Vector2 screenPoint) const {
  UILayout::Placement placement;
  if (!UILayout::Place(*GetGameObject(), placement)) return false;
  // A zero scale cannot be inverted, so a collapsed rectangle is never hit.
  if (placement.scale.x == 0.0f || placement.scale.y == 0.0f) return false;
  const Vector2 local((screenPoint.x - placement.offset.x) / placement.scale.x,
                      (screenPoint.y - placement.offset.y) / placement.scale.y);
  return OverlapPoint(local);
}

}  // namespace engine
