#include "core/managers/GuiManager.h"

namespace tapfit {

void GuiManager::Initialize() {
  AlwaysExistingManager<GuiManager>::Initialize();
  InitializeControllers();
}

}  // namespace tapfit
