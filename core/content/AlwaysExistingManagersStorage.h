#pragma once
// The templates of the long-lived managers by AlwaysExistingManagerType.

#include "core/content/AlwaysExistingManagerType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AlwaysExistingManagersStorage final : public PrefabsStorage<AlwaysExistingManagerType> {
 public:
  AlwaysExistingManagersStorage() = default;

  REFLECT_DERIVED(AlwaysExistingManagersStorage, PrefabsStorage<AlwaysExistingManagerType>)
};

}  // namespace tapfit
