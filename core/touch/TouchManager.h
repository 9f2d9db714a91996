#pragma once
// Keeps one record per active finger with its position history and announces each touch's beginning,
// movement and end. The UI touch handler feeds it; out-of-order reports are ignored: a second down of
// an active finger, moves and ups of an inactive one.

#include <map>
#include <memory>

#include "core/managers/AlwaysExistingManager.h"
#include "core/touch/TouchInfo.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class TouchManager : public AlwaysExistingManager<TouchManager> {
 public:
  using TouchEvent = engine::Event<int, const TouchInfo&>;

  // Class-wide; subscribing is atomic. The info is valid while the event runs.
  static inline TouchEvent OnTouchBegan;
  static inline TouchEvent OnTouchEnded;  // the finger still counts as active while this runs
  static inline TouchEvent OnTouchMove;

  int TouchesCount() const { return static_cast<int>(touchInfo.size()); }

  void TouchBegan(int fingerId, engine::Vector2 screenPosition);
  void TouchMoved(int fingerId, engine::Vector2 screenPosition);
  void TouchEnded(int fingerId);

  // Synthetic drags through the same path: each acts only when it fits the finger's state.
  void EmulateDragBegan(int fingerId, engine::Vector2 position);
  void EmulateDrag(int fingerId, engine::Vector2 position);
  void EmulateDragEnd(int fingerId);

 private:
  struct ActiveTouch {
    // Shared so that a subscriber ending the touch mid-raise cannot pull the record from the others.
    std::shared_ptr<TouchInfo> info;
    bool ending = false;  // OnTouchEnded is running for it
  };

  bool IsActive(int fingerId) const { return touchInfo.contains(fingerId); }

  std::map<int, ActiveTouch> touchInfo;  // by finger id

  REFLECT_DERIVED(TouchManager, AlwaysExistingManager<TouchManager>)
};

}  // namespace tapfit
