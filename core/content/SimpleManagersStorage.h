#pragma once
// The templates of the on-demand managers by SimpleManagerType.

#include "core/content/PrefabsStorage.h"
#include "core/content/SimpleManagerType.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class SimpleManagersStorage final : public PrefabsStorage<SimpleManagerType> {
 public:
  SimpleManagersStorage() = default;

  REFLECT_DERIVED(SimpleManagersStorage, PrefabsStorage<SimpleManagerType>)
};

}  // namespace tapfit
