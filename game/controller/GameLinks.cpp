/*
 * Reaches the managers through the GameManager and GuiManager singletons anew on each call and
 * caches nothing. A missing singleton and a missing manager inside it end the same way: one error
 * line, then null, or for ShowScreen no action.
 */
#include "game/controller/GameLinks.h"

#include <string>

#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "engine/reflect/Reflect.h"
#include "foundation/debug/CustomDebug.h"
#include "game/controller/GameController.h"
#include "game/levels/LevelsManager.h"
#include "gui/ScreenController.h"

namespace tapfit {

GameController* GameLinks::Controller(std::string_view caller) {
  GameManager* game = GameManager::Instance();
  GameController* controller = game ? game->GameController() : nullptr;
  if (!controller) CustomDebug::LogError(std::string(caller) + ": no game controller");
  return controller;
}

LevelsManager* GameLinks::Levels(std::string_view caller) {
  GameManager* game = GameManager::Instance();
  LevelsManager* levels = game ? game->Level() : nullptr;
  if (!levels) CustomDebug::LogError(std::string(caller) + ": no levels manager");
  return levels;
}

void GameLinks::ShowScreen(GuiScreenType type, std::string_view caller) {
  GuiManager* gui = GuiManager::Instance();
  ScreenController* screens = gui ? gui->Screens() : nullptr;
  if (!screens) {
    // The request is dropped, not queued until screens exist, so the log names the screen that did
    // not come up.
    CustomDebug::LogError(std::string(caller) + ": no screen controller to show " + engine::EnumName(type));
    return;
  }
  screens->Show(type, false, {});
}

}  // namespace tapfit
