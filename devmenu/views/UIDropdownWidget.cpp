#include "devmenu/views/UIDropdownWidget.h"

namespace tapfit {

void UIDropdownWidget::Init(const std::string& labelText, const std::vector<std::string>& options,
                            std::function<void(int)> callback, int selectedIndex) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
  SetOptions(options);
  callback_ = std::move(callback);
  engine::Dropdown* control = dropdown.Get();
  if (!control) return;
  control->OnValueChanged().Add({this, &UIDropdownWidget::Dropdown_OnValueChanged});
  // The starting choice is shown, not reported: a content's callback acts on choices (the level dropdown
  // would replace the level in play the moment the menu is built).
  control->SetValueWithoutNotify(selectedIndex);
}

void UIDropdownWidget::SetOptions(const std::vector<std::string>& options) {
  engine::Dropdown* control = dropdown.Get();
  if (!control) return;
  control->SetValue(-1);
  control->ClearOptions();
  control->AddOptions(options);
}

void UIDropdownWidget::Dropdown_OnValueChanged(int index) {
  if (callback_) callback_(index);
}

void UIDropdownWidget::OnDestroy() {
  if (engine::Dropdown* control = dropdown.Get())
    control->OnValueChanged().Remove({this, &UIDropdownWidget::Dropdown_OnValueChanged});
}

}  // namespace tapfit
