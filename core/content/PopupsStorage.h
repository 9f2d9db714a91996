#pragma once
// The GUI popup templates by GuiPopupType.

#include "core/content/GuiPopupType.h"
#include "core/content/PrefabsStorage.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class PopupsStorage final : public PrefabsStorage<GuiPopupType> {
 public:
  PopupsStorage() = default;

  REFLECT_DERIVED(PopupsStorage, PrefabsStorage<GuiPopupType>)
};

}  // namespace tapfit
