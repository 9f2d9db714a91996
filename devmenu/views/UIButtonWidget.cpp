/*
 * Shows two texts and passes clicks to a stored callback; Init subscribes, and OnDestroy removes
 * the same object and method pair.
 */
#include "devmenu/views/UIButtonWidget.h"

namespace tapfit {

void UIButtonWidget::Init(const std::string& labelText, const std::string& buttonText,
                          std::function<void()> onClick) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
  if (engine::Text* onButton = text.Get()) onButton->SetText(buttonText);
  onClick_ = std::move(onClick);
  if (engine::Button* control = button.Get()) control->OnClick().Add({this, &UIButtonWidget::Button_OnClick});
}

void UIButtonWidget::Button_OnClick() {
  // Calling an empty std::function throws, so a click without a callback does nothing.
  if (onClick_) onClick_();
}

void UIButtonWidget::OnDestroy() {
  if (engine::Button* control = button.Get())
    control->OnClick().Remove({this, &UIButtonWidget::Button_OnClick});
}

}  // namespace tapfit
