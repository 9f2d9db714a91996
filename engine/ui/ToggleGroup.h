#pragma once
// Keeps at most one of its toggles on. Toggles join it (Toggle::SetGroup, or the group field of a
// template) while they are enabled. With allowSwitchOff false, a click on the toggle that is on leaves
// it on, so one stays chosen once one was.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff = on; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other member off (reporting each change when `notify`).
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  // The members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  std::vector<Ref<Toggle>> Members() const;

  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles_;

  REFLECT_DERIVED(ToggleGroup, Behaviour, FIELD(allowSwitchOff, attr::SerializeField))
};

}  // namespace engine
