#pragma once
// The palette templates by PaletteType.

#include "core/content/PaletteType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class PalettesStorage final : public PrefabsStorage<PaletteType> {
 public:
  PalettesStorage() = default;

  REFLECT_DERIVED(PalettesStorage, PrefabsStorage<PaletteType>)
};

}  // namespace tapfit
