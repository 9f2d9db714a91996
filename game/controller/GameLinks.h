#pragma once
// The game's ways to the managers the screens and the controller call: each logs, naming the caller,
// when the manager is missing, so a caller only checks for none.

#include <string_view>

#include "core/content/GuiScreenType.h"

namespace tapfit {

class GameController;
class LevelsManager;

class GameLinks {
 public:
  GameLinks() = delete;

  static GameController* Controller(std::string_view caller);
  static LevelsManager* Levels(std::string_view caller);
  // Shows `type` animated and without an initialisation callback, the way every game request does.
  static void ShowScreen(GuiScreenType type, std::string_view caller);
};

}  // namespace tapfit
