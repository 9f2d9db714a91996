/*
 * Converts between the stored pivot position and size and the corner offsets, and asks UILayout
 * for placements that depend on the parent chain. Nothing is cached here.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // The size takes the whole move and the pivot its share, which holds the upper-right corner
  // still. With size 100, pivot 0.5 and position 0, moving the left offset from -50 to -70 gives
  // size 120 and position -10, and the right offset stays 50.
  const Vector2 move = value - OffsetMin();
  sizeDelta = sizeDelta - move;
  anchoredPosition = anchoredPosition + Vector2::Scale(move, Vector2::One() - pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 move = value - OffsetMax();
  sizeDelta = sizeDelta + move;
  anchoredPosition = anchoredPosition + Vector2::Scale(move, pivot);
}

Rect RectTransform::LocalRect() const {
  UILayout::Placement placement;
  if (!UILayout::Place(*GetGameObject(), placement)) {
    // Under no canvas: what the anchors alone give, as if the parent had no size.
    return Rect(Vector2::Scale(sizeDelta, -pivot), sizeDelta);
  }
  return placement.local;
}

Rect RectTransform::ScreenRect() const {
  return UILayout::ScreenRect(*GetGameObject());
}

void RectTransform::MovePivotTo(Vector2 screenPosition) {
  UILayout::Placement placement;
  // A zero scale cannot be divided out below, where pixels become canvas units: 30 pixels at scale
  // 2 are 15 units.
  if (!UILayout::Place(*GetGameObject(), placement) || placement.scale.x == 0.0f || placement.scale.y == 0.0f)
    return;
  const Vector2 move = screenPosition - placement.offset;  // the pivot is the local origin
  anchoredPosition = anchoredPosition + Vector2(move.x / placement.scale.x, move.y / placement.scale.y);
}

Canvas* RectTransform::GetCanvas() const {
  return UILayout::NearestCanvas(*GetGameObject());
}

}  // namespace engine
