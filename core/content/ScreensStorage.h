#pragma once
// The GUI screen templates by GuiScreenType.

#include "core/content/GuiScreenType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ScreensStorage final : public PrefabsStorage<GuiScreenType> {
 public:
  ScreensStorage() = default;

  REFLECT_DERIVED(ScreensStorage, PrefabsStorage<GuiScreenType>)
};

}  // namespace tapfit
