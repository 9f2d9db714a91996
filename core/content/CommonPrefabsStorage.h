#pragma once
// The shared object templates by CommonPrefabType.

#include "core/content/CommonPrefabType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CommonPrefabsStorage final : public PrefabsStorage<CommonPrefabType> {
 public:
  CommonPrefabsStorage() = default;

  REFLECT_DERIVED(CommonPrefabsStorage, PrefabsStorage<CommonPrefabType>)
};

}  // namespace tapfit
