/*
 * Relays a picker's colour changes to a list of listeners through one subscription, and writes the
 * alpha slider's value back to the picker. Init sets the starting colour before it adds its
 * listener.
 */
#include "devmenu/views/UIColorWidget.h"

namespace tapfit {

void UIColorWidget::Init(const std::string& labelText, engine::Color currentColor,
                         std::function<void(engine::Color)> onChange) {
  SetLabel(labelText);
  SetCurrentColor(currentColor);
  if (onChange) SetOnColorChanged(std::move(onChange));
  if (UISliderWidget* alpha = alphaSlider.Get())
    alpha->Init(kAlphaLabel, 1, 0, 1, [this](float value) { OnChangeAlpha(value); });
}

void UIColorWidget::SetOnColorChanged(std::function<void(engine::Color)> listener) {
  engine::ColorPicker* picker = colorPicker.Get();
  // Without a picker the listener is dropped, not kept for later.
  if (!picker || !listener) return;
  listeners_.push_back(std::move(listener));
  // One subscription serves the whole list; adding it for each listener would have every change
  // reported several times.
  if (subscribed_) return;
  picker->OnColorChanged().Add({this, &UIColorWidget::Picker_OnColorChanged});
  subscribed_ = true;
}

void UIColorWidget::SetCurrentColor(engine::Color color) {
  if (engine::ColorPicker* picker = colorPicker.Get()) picker->SetCurrentColor(color);
}

void UIColorWidget::SetLabel(const std::string& text) {
  if (engine::Text* caption = label.Get()) caption->SetText(text);
}

void UIColorWidget::Picker_OnColorChanged(engine::Color color) {
  // A copy: a listener may add another.
  const std::vector<std::function<void(engine::Color)>> listeners = listeners_;
  // A listener added during this loop first hears the next change.
  for (const auto& listener : listeners)
    listener(color);
}

void UIColorWidget::OnChangeAlpha(float value) {
  engine::ColorPicker* picker = colorPicker.Get();
  if (picker && picker->A() != value) picker->SetAlpha(value);
}

void UIColorWidget::OnDestroy() {
  // The flag is set only after a successful Add, so Remove always has a match.
  if (engine::ColorPicker* picker = colorPicker.Get(); picker && subscribed_)
    picker->OnColorChanged().Remove({this, &UIColorWidget::Picker_OnColorChanged});
}

}  // namespace tapfit
