/*
 * Holds no pointer to a level or a screen: each request looks up its target through GameLinks at
 * the moment of the call. A request made while no level is in play is therefore logged and
 * dropped, not kept for the next level.
 */
#include "game/controller/GameController.h"

#include <string>

#include "foundation/debug/CustomDebug.h"
#include "game/controller/GameLinks.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {

void GameController::Start() {
  GameLinks::ShowScreen(GuiScreenType::Start, "GameController");
  if (LevelsManager* levels = GameLinks::Levels("GameController")) levels->StartNextLevel();
}

void GameController::StartGame() {
  GameLinks::ShowScreen(GuiScreenType::Game, "GameController.StartGame");
}

void GameController::TryToPutIt() {
  if (Level* level = CurrentLevel("TryToPutIt")) level->TryToPutCurrentObject();
}

void GameController::Restart() {
  if (Level* level = CurrentLevel("Restart")) level->Restart();
}

void GameController::CustomUpdate(float /*deltaTime*/) {}

Level* GameController::CurrentLevel(const char* request) {
  const std::string caller = std::string("GameController.") + request;
  LevelsManager* levels = GameLinks::Levels(caller);
  Level* level = levels ? levels->CurrentLevel() : nullptr;
  // GameLinks::Levels has logged a missing manager already, so this warning covers just a manager
  // without a level.
  if (levels && !level) CustomDebug::LogWarning(caller + ": no level in play", this);
  return level;
}

}  // namespace tapfit
