/*
 * Hands the input field's text to a stored callback when the set button is clicked; typing alone
 * reports nothing here.
 */
#include "devmenu/views/UIInputWidget.h"

namespace tapfit {

void UIInputWidget::Init(const std::string& labelText, std::function<void(const std::string&)> setValue) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
  setValue_ = std::move(setValue);
  if (engine::Button* set = buttonSet.Get()) set->OnClick().Add({this, &UIInputWidget::ButtonSet_OnClick});
}

void UIInputWidget::ButtonSet_OnClick() {
  const engine::InputField* field = inputField.Get();
  // The text is read at the click and passed on unchecked, even when empty.
  if (field && setValue_) setValue_(field->GetText());
}

void UIInputWidget::OnDestroy() {
  if (engine::Button* set = buttonSet.Get()) set->OnClick().Remove({this, &UIInputWidget::ButtonSet_OnClick});
}

}  // namespace tapfit
