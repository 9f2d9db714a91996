/*
 * Holds an on/off state that each click flips, shows and then reports; Init shows the starting
 * state without reporting it.
 */
#include "devmenu/views/UITumblerWidget.h"

namespace tapfit {

void UITumblerWidget::Init(const std::string& labelText, bool isOn, std::function<void(bool)> onChange) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
  isEnabled = isOn;
  onChange_ = std::move(onChange);
  ShowState();
  if (engine::Button* control = button.Get())
    control->OnClick().Add({this, &UITumblerWidget::Button_OnClick});
}

void UITumblerWidget::Button_OnClick() {
  // Flipped and shown before the callback runs, so the callback receives the state already on
  // display.
  isEnabled = !isEnabled;
  ShowState();
  if (onChange_) onChange_(isEnabled);
}

void UITumblerWidget::ShowState() const {
  if (engine::Text* state = text.Get()) state->SetText(isEnabled ? ON : OFF);
}

void UITumblerWidget::OnDestroy() {
  if (engine::Button* control = button.Get())
    control->OnClick().Remove({this, &UITumblerWidget::Button_OnClick});
}

}  // namespace tapfit
