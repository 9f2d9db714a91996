/*
 * Sets up a slider with its texts, then shows and forwards each change; Init fills in the control
 * before it subscribes.
 */
#include "devmenu/views/UISliderWidget.h"

#include "engine/format/Format.h"

namespace tapfit {
namespace {

// One decimal is kept, so 2 is shown as "2.0".
void Show(const engine::Ref<engine::Text>& text, float value) {
  if (engine::Text* shown = text.Get()) shown->SetText(engine::Format("{0:0.0}", value));
}

}  // namespace

void UISliderWidget::Init(const std::string& label, float value, float minimum, float maximum,
                          std::function<void(float)> setValue) {
  engine::Slider* control = slider.Get();
  // Before the listener, so the start values report nothing.
  if (control) {
    // The limits go in before the value, so the value is not set against the old range.
    control->SetMinValue(minimum);
    control->SetMaxValue(maximum);
    control->SetValue(value);
  }
  if (engine::Text* caption = labelText.Get()) caption->SetText(label);
  Show(minValue, minimum);
  Show(maxValue, maximum);
  // Read back from the control, so the text matches what the slider really holds; without a slider
  // the given value is shown.
  Show(sliderValue, control ? control->Value() : value);
  setValue_ = std::move(setValue);
  if (control) control->OnValueChanged().Add({this, &UISliderWidget::Slider_OnValueChanged});
}

void UISliderWidget::Slider_OnValueChanged(float value) {
  Show(sliderValue, value);
  if (setValue_) setValue_(value);
}

void UISliderWidget::OnDestroy() {
  if (engine::Slider* control = slider.Get())
    control->OnValueChanged().Remove({this, &UISliderWidget::Slider_OnValueChanged});
}

}  // namespace tapfit
