#pragma once
// The switch of all UI pointer input and its settings. While an event system is active and enabled, the
// UI input module turns the frame's touches and mouse buttons into pointer events; with none, no
// pointer event is delivered. Switching the current one off releases every pointer it holds at once
// (up and end drag, canceled, no click), so a receiver never keeps a press that will not be released.
// Several may exist; the one enabled first is current.

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class EventSystem : public Behaviour {
 public:
  // Editor data: how far in pixels a pressed pointer moves before a drag begins (negative reads as 0).
  int dragThreshold = 10;

  // The event system that drives UI input, or nullptr when none is active and enabled.
  static EventSystem* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  REFLECT_DERIVED(EventSystem, Behaviour, FIELD(dragThreshold))
};

}  // namespace engine
