#pragma once
// The per-frame dispatcher: registered objects receive CustomUpdate, CustomFixedUpdate and
// CustomLateUpdate in registration order. A dispatch walks the list as it was when the dispatch began,
// so registering or unregistering during one takes effect from the next. Main thread only.

#include <type_traits>

#include "core/lifecycle/IFixedUpdatable.h"
#include "core/lifecycle/ILateUpdatable.h"
#include "core/lifecycle/IUpdatable.h"
#include "core/singletons/Singleton.h"
#include "engine/event/Delegate.h"
#include "engine/event/Event.h"

namespace tapfit {

class Updater : public Singleton<Updater>, public IUpdatable, public IFixedUpdatable, public ILateUpdatable {
 public:
  using Callback = engine::Delegate<void(float)>;

  engine::Event<float> OnUpdate;
  engine::Event<float> OnFixedUpdate;
  engine::Event<float> OnLateUpdate;

  Updater() = default;

  // Hooks each update interface `obj` implements; one that implements none receives nothing.
  // No duplicate check: an object registered twice is called twice per dispatch.
  template <class T>
  void Register(T* obj) {
    Register(As<IUpdatable>(obj), As<IFixedUpdatable>(obj), As<ILateUpdatable>(obj));
  }

  // Removes the most recent registration of `obj` for each interface it implements; an object that
  // was not registered is ignored.
  template <class T>
  void Unregister(T* obj) {
    Unregister(As<IUpdatable>(obj), As<IFixedUpdatable>(obj), As<ILateUpdatable>(obj));
  }

  // Removes every registration of `obj`, for an owner that is going away.
  template <class T>
  void UnregisterAll(T* obj) {
    UnregisterAll(As<IUpdatable>(obj), As<IFixedUpdatable>(obj), As<ILateUpdatable>(obj));
  }

  void CustomUpdate(float deltaTime) override { OnUpdate.Raise(deltaTime); }
  void CustomFixedUpdate(float fixedDeltaTime) override { OnFixedUpdate.Raise(fixedDeltaTime); }
  void CustomLateUpdate(float deltaTime) override { OnLateUpdate.Raise(deltaTime); }

  // Whether `obj` implements at least one update interface.
  template <class T>
  static bool HasUpdateInterface(T* obj) {
    return As<IUpdatable>(obj) || As<IFixedUpdatable>(obj) || As<ILateUpdatable>(obj);
  }

 private:
  template <class I, class T>
  static I* As(T* obj) {
    if constexpr (std::is_convertible_v<T*, I*>) {
      return obj;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<I*>(obj);
    } else {
      return nullptr;
    }
  }

  void Register(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate);
  void Unregister(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate);
  void UnregisterAll(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate);
};

}  // namespace tapfit
