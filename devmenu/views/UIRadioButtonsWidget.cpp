/*
 * Clones one toggle per option into a group, then turns the toggles' change events into a single
 * report of the newly chosen index. The stored choice is what tells a new selection from an old
 * one.
 */
#include "devmenu/views/UIRadioButtonsWidget.h"

#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void UIRadioButtonsWidget::Init(const std::string& label, const std::vector<std::string>& options,
                                std::function<void(int)> callback, int selected) {
  if (engine::Text* caption = groupLabel.Get()) caption->SetText(label);
  // A value that matches no option, such as -1, leaves each clone switched off.
  currentSelected = selected;
  onChange = std::move(callback);
  engine::ToggleGroup* group = togglesGroup.Get();
  const engine::Toggle* prefab = togglePrefab.Get();
  if (!group || !prefab) {
    CustomDebug::LogError(
        "UIRadioButtonsWidget: togglesGroup or togglePrefab is not set; no options are shown", this);
    return;
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    engine::Toggle* toggle = engine::Instantiate(prefab, group->GetTransform());
    if (!toggle) continue;
    toggle->SetGroup(group);
    if (auto* text = toggle->GetComponentInChildren<engine::Text>()) text->SetText(options[i]);
    // Set before the listener is added, so the starting state of this toggle is not reported by
    // it.
    toggle->SetIsOn(static_cast<int>(i) == selected);
    toggle->OnValueChanged().Add({this, &UIRadioButtonsWidget::OnToggleChanged});
    toggles.emplace_back(toggle);
  }
}

// The argument is ignored because a switch can raise two events, one off and one on. Going from 0
// to 2, the scan reports 2 once; the other event finds 2 already current.
void UIRadioButtonsWidget::OnToggleChanged(bool /*isOn*/) {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const engine::Toggle* toggle = toggles[i].Get();
    if (!toggle || !toggle->IsOn() || static_cast<int>(i) == currentSelected) continue;
    currentSelected = static_cast<int>(i);
    if (onChange) onChange(currentSelected);
  }
}

void UIRadioButtonsWidget::OnDestroy() {
  for (const engine::Ref<engine::Toggle>& toggle : toggles) {
    if (toggle) toggle->OnValueChanged().Remove({this, &UIRadioButtonsWidget::OnToggleChanged});
  }
}

}  // namespace tapfit
