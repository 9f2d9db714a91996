/*
 * Keeps the member list and switches members off when another turns on. It writes each toggle's
 * isOn directly instead of calling Toggle::Set, which would refuse to switch off the chosen one
 * while allowSwitchOff is false.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Drops entries whose toggle is gone, then adds the new one unless already listed, so
  // registering twice is harmless.
  std::erase_if(toggles_, [](const Ref<Toggle>& entry) { return !entry; });
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& entry) { return !entry || entry == toggle; });
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
  return toggles_;  // a copy: switching one off may make it leave
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (const Ref<Toggle>& entry : Members()) {
    Toggle* other = entry.Get();
    // Read afresh for each entry, because a handler raised earlier in the loop may have destroyed
    // or switched off a later toggle.
    if (!other || other == toggle || !other->isOn) continue;
    other->isOn = false;  // past the keep-one rule: another one is on now
    other->UpdateGraphic();
    if (notify) other->onValueChanged_.Raise(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& entry) { return entry && entry->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& entry : toggles_) {
    if (entry && entry->IsOn()) on.push_back(entry.Get());
  }
  return on;
}

// Clears the choice even when allowSwitchOff is false; that rule lives in Toggle::Set, which is
// not used here.
void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (const Ref<Toggle>& entry : Members()) {
    Toggle* toggle = entry.Get();
    if (!toggle || !toggle->isOn) continue;
    toggle->isOn = false;
    toggle->UpdateGraphic();
    if (notify) toggle->onValueChanged_.Raise(false);
  }
}

}  // namespace engine
