#pragma once
// The UI touch handler: sits on a UI element, forwards its pointer events to the TouchManager and,
// while the game manager's touch lock is held, switches the UI event system's scene object off, so no
// touch reaches the game or the GUI. Keep it outside the event system's object, or the switch would
// disable the handler itself and nothing would switch the system back on.
//
// Two guards keep a finger from getting stuck in the TouchManager (which ignores a second down of an
// active finger): a handler disabled or destroyed mid-touch ends the touches it began, and one disabled
// while it holds the event system off switches it back on, since it will not hear the unlock.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace tapfit {

class TouchesHandler : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
 public:
  // Editor data: the event system to switch off while touches are locked.
  engine::Ref<engine::EventSystem> eventSystem;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GameManager_OnTouchLockChanged(bool isLocked);
  void SetEventSystemActive(bool active);

  std::vector<int> begunFingers_;  // the touches this handler began and has not ended
  bool holdsEventSystemOff_ = false;
  bool switching_ = false;  // inside our own SetActive on the event system's object

  REFLECT_DERIVED(TouchesHandler, engine::Behaviour, FIELD(eventSystem))
};

}  // namespace tapfit
