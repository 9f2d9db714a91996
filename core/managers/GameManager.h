#pragma once
// The hub of the game: owns the touch lock (touches stay locked while any holder is registered) and
// creates the simple managers on first request, caching them for its own life.

#include <vector>

#include "core/managers/AlwaysExistingManager.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class GameManager : public AlwaysExistingManager<GameManager> {
 public:
  // Raised with the new value whenever IsTouchLocked changes; subscribing is atomic.
  static inline engine::Event<bool> OnTouchLockChanged;

  bool IsTouchLocked() const { return isTouchLocked; }

  // Adds `target` to the holders (at most once) and locks touches. A null holder is accepted and
  // dropped by the next unlock.
  void LockTouches(const engine::Object* target);
  // Drops `target` and every holder that has gone (destroyed or null); unlocks when none is left.
  void UnlockTouches(const engine::Object* target);
  // Drops every holder and unlocks.
  void ForceUnlockTouches();

 private:
  void SetIsTouchLocked(bool value);
  bool IsHolder(const engine::Object* target) const;

  // The holders: a destroyed holder reads as null here, so the next unlock sweeps it away.
  std::vector<engine::Ref<const engine::Object>> lockTouchObjects;
  bool isTouchLocked = false;

  REFLECT_DERIVED(GameManager, AlwaysExistingManager<GameManager>)
};

}  // namespace tapfit
