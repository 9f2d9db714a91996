#pragma once
// Base of the managers the game manager creates on demand. Only those that implement an update
// interface are handed to the Updater. Overrides of Initialize, Deinitialize and OnDestroy call this
// base first.

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class SimpleManager : public engine::Behaviour, public IInitializable, public IDeinitializable {
 public:
  void Initialize() override;
  void Deinitialize() override;

 protected:
  SimpleManager() = default;

  // A destroyed manager must never be called again, whether or not it was deinitialised.
  void OnDestroy() override;

  REFLECT_DERIVED(SimpleManager, engine::Behaviour)
};

}  // namespace tapfit
