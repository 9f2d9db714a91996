/*
 * Scrolls by writing the content's anchored y, which is the only scroll state. Drags and the
 * normalized setter both end in ScrollTo, which clamps to a range measured anew from the two
 * rectangles.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

float ScrollRect::ScrollRange() const {
  const auto* window = GetComponent<RectTransform>();
  const RectTransform* moved = content.Get();
  if (!window || !moved) return 0.0f;
  // Content 500 high in a window of 200 can move 300, so an anchored y of 150 reads as 0.5.
  return std::max(0.0f, moved->LocalRect().height - window->LocalRect().height);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float range = ScrollRange();
  const RectTransform* moved = content.Get();
  return range > 0.0f && moved ? Mathf::Clamp01(moved->AnchoredPosition().y / range) : 0.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  ScrollTo(Mathf::Clamp01(position) * ScrollRange());
}

void ScrollRect::OnBeginDrag(const PointerEventData& /*eventData*/) {}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  RectTransform* moved = content.Get();
  const auto* window = GetComponent<RectTransform>();
  const Canvas* canvas = window ? window->GetCanvas() : nullptr;
  if (!moved || !canvas) return;
  // The pointer's delta is in pixels and the anchored position in canvas units: at scale 2, a drag
  // of 40 pixels scrolls 20.
  const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  ScrollTo(moved->AnchoredPosition().y + eventData.delta.y / scale);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) {}

void ScrollRect::ScrollTo(float offset) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  moved->SetAnchoredPosition(Vector2(moved->AnchoredPosition().x, Mathf::Clamp(offset, 0.0f, ScrollRange())));
}

}  // namespace engine
