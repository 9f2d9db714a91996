#pragma once
// Base of singleton components: registers itself with SceneSingleton<T> when created and unregisters
// when destroyed. Subclasses that override Awake or OnDestroy call this base first.

#include "core/lifecycle/ISingletonBehaviour.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

template <class T>
class SingletonBehaviour : public engine::Behaviour, public ISingletonBehaviour {
 public:
  // The live instance, created on demand; nullptr once every instance of T has been destroyed.
  static T* Instance() { return SceneSingleton<T>::GetSingleton(true); }
  // The live instance or nullptr; never creates one.
  static T* InstanceIfExist() { return SceneSingleton<T>::GetSingleton(false); }
  static bool HasFoundInstance() { return SceneSingleton<T>::HasFoundInstance(); }

  bool IsSingletonObject() const override { return true; }

 protected:
  SingletonBehaviour() = default;

  void Awake() override {
    if (IsSingletonObject()) SceneSingleton<T>::InternalAwake(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (IsSingletonObject()) SceneSingleton<T>::InternalDestroy();
  }

  REFLECT_DERIVED(SingletonBehaviour, engine::Behaviour)
};

}  // namespace tapfit
