#pragma once
// The level templates by LevelType.

#include "core/content/LevelType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class LevelsStorage final : public PrefabsStorage<LevelType> {
 public:
  LevelsStorage() = default;

  REFLECT_DERIVED(LevelsStorage, PrefabsStorage<LevelType>)
};

}  // namespace tapfit
