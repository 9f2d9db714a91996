/*
 * Flips the toggle on a left click and keeps group, check mark and listeners in step. Clicks and
 * both public setters go through Set, which may refuse the change, then stores it, tells the group
 * and raises the event last. Group membership follows enabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
  if (ToggleGroup* member = group.Get()) member->RegisterToggle(this);
  UpdateGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* member = group.Get()) member->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group.Get()) old->UnregisterToggle(this);
  group = newGroup;
  if (!newGroup) return;
  // A disabled toggle is not listed yet; OnEnable registers it later.
  if (IsActiveAndEnabled()) newGroup->RegisterToggle(this);
  if (isOn) newGroup->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !interactable || !IsActiveAndEnabled()) return;
  SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn) return;
  ToggleGroup* member = group.Get();
  // The chosen one of a group that must keep a choice stays on.
  if (!on && member && !member->AllowSwitchOff() && IsActiveAndEnabled()) return;
  isOn = on;
  UpdateGraphic();
  // Handlers of the other toggles run inside NotifyToggleOn and may destroy this one, so it is
  // checked before its event is raised.
  const Ref<Toggle> self(this);
  if (on && member) member->NotifyToggleOn(this, notify);
  if (notify && self) onValueChanged_.Raise(isOn);
}

void Toggle::UpdateGraphic() const {
  if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

}  // namespace engine
