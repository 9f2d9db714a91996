/*
 * Keeps a colour as hue, saturation, brightness and alpha, and brings the slider and visuals in
 * line with it. Pointer picks, slider moves and the setters all end in Store, which writes the
 * components, refreshes what is shown and only then reports a change.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/math/Mathf.h"

namespace engine {

void ColorPicker::Awake() {
  if (Slider* slider = hueSlider.Get()) {
    // Placed before the listener is added and without notifying, so start-up reports no colour
    // change.
    slider->SetValueWithoutNotify(hue * (slider->MaxValue() - slider->MinValue()) + slider->MinValue());
    slider->OnValueChanged().Add({this, &ColorPicker::HueSlider_OnValueChanged});
  }
  UpdateVisuals();
}

void ColorPicker::OnDestroy() {
  if (Slider* slider = hueSlider.Get())
    slider->OnValueChanged().Remove({this, &ColorPicker::HueSlider_OnValueChanged});
}

Color ColorPicker::CurrentColor() const {
  Color color = Color::HSVToRGB(hue, saturation, brightness, false);
  color.a = alpha;
  return color;
}

void ColorPicker::SetCurrentColor(Color color) {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
  Color::RGBToHSV(color, h, s, v);
  // A grey has no hue of its own: keep the one shown.
  if (s == 0.0f) h = hue;
  Store(h, s, v, Mathf::Clamp01(color.a), false);
}

void ColorPicker::SetHSV(float h, float s, float v) {
  Store(Mathf::Clamp01(h), Mathf::Clamp01(s), Mathf::Clamp01(v), alpha, true);
}

void ColorPicker::SetAlpha(float a) {
  Store(hue, saturation, brightness, Mathf::Clamp01(a), true);
}

void ColorPicker::OnPointerDown(const PointerEventData& eventData) {
  PickAt(eventData);
}

void ColorPicker::OnDrag(const PointerEventData& eventData) {
  PickAt(eventData);
}

void ColorPicker::PickAt(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->ScreenRect();
  if (area.width <= 0.0f || area.height <= 0.0f) return;
  // SetHSV clamps, so a drag that leaves the square sticks to its edge. On an area from x 100, 200
  // wide, a pointer at 150 gives saturation 0.25 and one at 350 gives 1.
  SetHSV(hue, (eventData.position.x - area.x) / area.width, (eventData.position.y - area.y) / area.height);
}

void ColorPicker::HueSlider_OnValueChanged(float value) {
  const Slider* slider = hueSlider.Get();
  const float range = slider ? slider->MaxValue() - slider->MinValue() : 1.0f;
  // Maps the slider's own range to 0..1: 90 on a 0..360 slider is 0.25. A slider with no range
  // passes its value on undivided.
  const float h = range != 0.0f && slider ? (value - slider->MinValue()) / range : value;
  SetHSV(h, saturation, brightness);
}

void ColorPicker::Store(float h, float s, float v, float a, bool notify) {
  // Colours are compared, not components: moving the hue of a grey stores the new hue but raises
  // nothing.
  const Color before = CurrentColor();
  hue = h;
  saturation = s;
  brightness = v;
  alpha = a;
  // Written without notifying, or the slider would call back into HueSlider_OnValueChanged and
  // Store again.
  if (Slider* slider = hueSlider.Get())
    slider->SetValueWithoutNotify(hue * (slider->MaxValue() - slider->MinValue()) + slider->MinValue());
  UpdateVisuals();
  const Color after = CurrentColor();
  if (notify && !(after == before)) onColorChanged_.Raise(after);
}

void ColorPicker::UpdateVisuals() const {
  if (Graphic* background = hueBackground.Get())
    background->SetColor(Color::HSVToRGB(hue, 1.0f, 1.0f, false));
  if (Graphic* shown = preview.Get()) shown->SetColor(CurrentColor());
  if (RectTransform* point = handle.Get()) {
    point->SetAnchorMin(Vector2(saturation, brightness));
    point->SetAnchorMax(Vector2(saturation, brightness));
  }
}

}  // namespace engine
