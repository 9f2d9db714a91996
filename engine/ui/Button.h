#pragma once
// A control that reports a click: a pointer pressed and released over it without dragging (the UI
// input module's click rules), with the left mouse button or a touch. A click runs the authored calls
// (`onClickCalls`, editor data) in order, then the listeners added at run time (OnClick), while the button is
// interactable and active. A button that is not interactable still takes the pointer, so a press on it
// never reaches what lies below.

#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PersistentCall.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  // Listeners added at run time; add and remove are those of Event.
  Event<>& OnClick() { return onClickListeners_; }

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // A pointer went down on the button and is not yet released.
  bool IsPressed() const { return pressedPointers_ > 0; }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Click();

  bool interactable = true;
  std::vector<PersistentCall> onClickCalls;  // authored

  Event<> onClickListeners_;
  int pressedPointers_ = 0;

  REFLECT_DERIVED(Button, Behaviour, FIELD(interactable, attr::SerializeField),
                  FIELD(onClickCalls, attr::SerializeField))
};

}  // namespace engine
