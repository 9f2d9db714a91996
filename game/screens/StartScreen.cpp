#include "game/screens/StartScreen.h"

#include "core/touch/TouchManager.h"
#include "game/controller/GameController.h"
#include "game/controller/GameLinks.h"

namespace tapfit {

void StartScreen::WasStartShowing() {
  GuiBaseScreen::WasStartShowing();
  TouchManager::OnTouchEnded.Add({this, &StartScreen::TouchManager_OnTouchEnded});
}

void StartScreen::OnDisable() {
  GuiBaseScreen::OnDisable();
  TouchManager::OnTouchEnded.Remove({this, &StartScreen::TouchManager_OnTouchEnded});
}

void StartScreen::TouchManager_OnTouchEnded(int /*fingerId*/, const TouchInfo& /*info*/) {
  // Only the first touch counts: fingers released together in one frame would each start a game
  // screen of their own.
  TouchManager::OnTouchEnded.Remove({this, &StartScreen::TouchManager_OnTouchEnded});
  Hide(false);
  if (GameController* controller = GameLinks::Controller("StartScreen")) controller->StartGame();
}

}  // namespace tapfit
