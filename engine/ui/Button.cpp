#include "engine/ui/Button.h"

#include "engine/base/Ref.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) ++pressedPointers_;
}

void Button::OnPointerUp(const PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left && pressedPointers_ > 0) --pressedPointers_;
}

void Button::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Click();
}

void Button::OnDisable() {
  pressedPointers_ = 0;
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // A call may destroy the button (a screen that hides itself): stop once it is gone.
  const Ref<Button> self(this);
  for (std::size_t i = 0; i < onClickCalls.size(); ++i) {
    const PersistentCall call = onClickCalls[i];  // a copy: the list goes with the button
    call.Invoke();
    if (!self) return;
  }
  onClickListeners_.Raise();
}

}  // namespace engine
