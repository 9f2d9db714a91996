/*
 * Binds the restart button in OnEnable and unbinds it in OnDisable, so repeated showings do not
 * pile up handlers and one click gives one restart.
 */
#include "game/screens/LoseScreen.h"

#include "foundation/debug/CustomDebug.h"
#include "game/controller/GameController.h"
#include "game/controller/GameLinks.h"

namespace tapfit {

void LoseScreen::OnEnable() {
  GuiBaseScreen::OnEnable();
  if (engine::Button* button = restartButton.Get()) {
    button->OnClick().Add({this, &LoseScreen::Restart});
  } else {
    CustomDebug::LogError("LoseScreen: restartButton is not set; the level cannot be restarted", this);
  }
}

void LoseScreen::OnDisable() {
  GuiBaseScreen::OnDisable();
  if (engine::Button* button = restartButton.Get()) button->OnClick().Remove({this, &LoseScreen::Restart});
}

void LoseScreen::Restart() {
  Hide(false);
  // The new attempt is started before the game screen is asked for. Without a controller the
  // screen still changes, but no attempt starts.
  if (GameController* controller = GameLinks::Controller("LoseScreen")) controller->Restart();
  GameLinks::ShowScreen(GuiScreenType::Game, "LoseScreen");
}

}  // namespace tapfit
