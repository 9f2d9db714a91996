/*
 * Keeps a number within its range and shows it through the anchors of the fill and handle. Pointer
 * input becomes a fraction, then a value, and goes through Set like the other changes; Set stores
 * and redraws before it raises the event. Awake bypasses Set, so correcting loaded data raises
 * nothing.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Slider::Awake() {
  value = Clamped(value);  // authored data may lie outside its range
  UpdateVisuals();
}

void Slider::SetMinValue(float newMin) {
  minValue = newMin;
  Set(value, true);
}

void Slider::SetMaxValue(float newMax) {
  maxValue = newMax;
  Set(value, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers = on;
  Set(value, true);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Works for a reversed range too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
  return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(fraction));
}

float Slider::Clamped(float candidate) const {
  // A reversed range is a range all the same.
  const float low = std::fmin(minValue, maxValue);
  const float high = std::fmax(minValue, maxValue);
  // NaN compares false with everything and could pass the clamp, so it becomes the low end.
  if (std::isnan(candidate)) candidate = low;
  candidate = Mathf::Clamp(candidate, low, high);
  if (wholeNumbers) candidate = std::round(candidate);
  return candidate;
}

void Slider::Set(float newValue, bool notify) {
  const float next = Clamped(newValue);
  const bool changed = next != value;
  value = next;
  // Redrawn even when the value stays, because the range may have changed: 5 in 0 to 10 sits at
  // 0.5, and after the maximum becomes 20 at 0.25, with no event.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Raise(value);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
  SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
  SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!interactable || eventData.button != PointerButton::Left) return;
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->ScreenRect();
  const bool horizontal = direction == SliderDirection::LeftToRight;
  const float length = horizontal ? area.width : area.height;
  if (length <= 0.0f) return;
  const float along = horizontal ? eventData.position.x - area.x : eventData.position.y - area.y;
  // Both are in pixels: x 150 on an area starting at 100 and 200 wide gives 0.25. A drag beyond
  // the edges is clamped to the nearer end.
  SetNormalizedValue(along / length);
}

void Slider::UpdateVisuals() const {
  const float fraction = NormalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight;
  if (RectTransform* fill = fillRect.Get()) {
    fill->SetAnchorMin(Vector2(0.0f, 0.0f));
    fill->SetAnchorMax(horizontal ? Vector2(fraction, 1.0f) : Vector2(1.0f, fraction));
  }
  if (RectTransform* handle = handleRect.Get()) {
    // Equal anchors along the slide axis keep the handle's own length there; across it the handle
    // stretches with its parent.
    handle->SetAnchorMin(horizontal ? Vector2(fraction, 0.0f) : Vector2(0.0f, fraction));
    handle->SetAnchorMax(horizontal ? Vector2(fraction, 1.0f) : Vector2(1.0f, fraction));
  }
}

}  // namespace engine
