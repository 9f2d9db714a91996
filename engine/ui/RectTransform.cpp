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

Canvas* RectTransform::GetCanvas() const {
  return UILayout::NearestCanvas(*GetGameObject());
}

}  // namespace engine
