#pragma once
// The hub of the game: owns the touch lock (touches stay locked while any holder is registered) and
// creates the simple managers from the content storage on first request, caching them for its own life.
// When the application has started it makes sure the game controller exists, which starts the game.

#include <map>
#include <vector>

#include "core/content/SimpleManagerType.h"
#include "core/managers/AlwaysExistingManager.h"
#include "core/managers/SimpleManager.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class GameController;
class LevelsManager;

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

  // The levels manager, made on first use like every simple manager; none (logged) without its template.
  LevelsManager* Level();
  // The game controller, made the same way; the start of the application asks for it first.
  tapfit::GameController* GameController();

  // The simple manager of `type` as a T: created, initialised and cached on the first request; none
  // (logged) when the content storage has no template for it, retried on the next request.
  template <class T>
  T* GetSimpleManager(SimpleManagerType type) {
    return dynamic_cast<T*>(GetSimpleManager(type));
  }

  void Initialize() override;

 protected:
  void OnDestroy() override;

 private:
  SimpleManager* GetSimpleManager(SimpleManagerType type);
  SimpleManager* CreateManager(SimpleManagerType type);
  void ApplicationManager_OnApplicationStarted();

  void SetIsTouchLocked(bool value);
  bool IsHolder(const engine::Object* target) const;

  // The holders: a destroyed holder reads as null here, so the next unlock sweeps it away.
  std::vector<engine::Ref<const engine::Object>> lockTouchObjects;
  bool isTouchLocked = false;
  // A manager someone else destroyed reads as none and is made afresh on the next request.
  std::map<SimpleManagerType, engine::Ref<SimpleManager>> managersCache;

  REFLECT_DERIVED(GameManager, AlwaysExistingManager<GameManager>)
};

}  // namespace tapfit
