#pragma once
// An on/off control: a click flips it, mouse and touch alike, and its graphic (a check mark) shows while
// it is on. In a ToggleGroup at most one toggle is on: switching one on switches the others off, and
// unless the group allows it, the toggle that is on cannot be switched off by a click.
//
// A change raises OnValueChanged with the new state; writing the state it already has raises nothing.

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

class ToggleGroup;

class Toggle : public Behaviour, public IPointerClickHandler {
 public:
  Event<bool>& OnValueChanged() { return onValueChanged_; }

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const { return group.Get(); }
  // Leaves the old group and joins the new one (none: no group).
  void SetGroup(ToggleGroup* newGroup);
  Graphic* CheckGraphic() const { return graphic.Get(); }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic() const;

  bool isOn = false;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  bool interactable = true;

  Event<bool> onValueChanged_;

  REFLECT_DERIVED(Toggle, Behaviour, FIELD(isOn, attr::SerializeField), FIELD(graphic, attr::SerializeField),
                  FIELD(group, attr::SerializeField), FIELD(interactable, attr::SerializeField))
};

}  // namespace engine
