#pragma once
// Base of the long-lived managers the application component creates once and initialises right away.
// Initialize hands the manager to the Updater, which hooks whichever update interfaces it implements.
// Overrides of Initialize, Deinitialize, Awake and OnDestroy call this base first.

#include "core/Updater.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

template <class T>
class AlwaysExistingManager : public SingletonBehaviour<T>, public IInitializable, public IDeinitializable {
 public:
  void Initialize() override { Singleton<Updater>::Instance().Register(this); }
  void Deinitialize() override { Singleton<Updater>::Instance().Unregister(this); }

 protected:
  AlwaysExistingManager() = default;

  // A destroyed manager must never be called again, whether or not it was deinitialised.
  void OnDestroy() override {
    SingletonBehaviour<T>::OnDestroy();
    if (Updater* updater = Singleton<Updater>::InstanceIfCreated()) updater->UnregisterAll(this);
  }

  REFLECT_DERIVED(AlwaysExistingManager, SingletonBehaviour<T>)
};

}  // namespace tapfit
