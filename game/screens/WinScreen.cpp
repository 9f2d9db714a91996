/*
 * Celebrates as soon as the screen is enabled and then waits for the continue button. The effect
 * is optional: a missing template or camera costs a warning and leaves the button working. The
 * button's handler lives from OnEnable to OnDisable.
 */
#include "game/screens/WinScreen.h"

#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/debug/CustomDebug.h"
#include "game/controller/GameLinks.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {

void WinScreen::OnEnable() {
  GuiBaseScreen::OnEnable();
  if (engine::Button* button = continueButton.Get()) {
    button->OnClick().Add({this, &WinScreen::Continue});
  } else {
    CustomDebug::LogError("WinScreen: continueButton is not set; play cannot go on", this);
  }
  SpawnWinEffect();
}

void WinScreen::OnDisable() {
  GuiBaseScreen::OnDisable();
  if (engine::Button* button = continueButton.Get()) button->OnClick().Remove({this, &WinScreen::Continue});
}

void WinScreen::SpawnWinEffect() {
  if (!winEffect) {
    CustomDebug::LogWarning("WinScreen: no winEffect template; the win goes uncelebrated", this);
    return;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    CustomDebug::LogWarning("WinScreen: no main camera to show the win effect in front of", this);
    return;
  }
  engine::Transform* anchor = camera->GetTransform();
  // Parented to the camera, so the effect moves with the view and does not depend on this screen
  // staying visible.
  engine::GameObject* effect = engine::Instantiate(winEffect.Get(), anchor);
  if (!effect) return;
  // Only the rotation lasts from this call, because the next line replaces the position: 1.6 below
  // the camera and 2 along its local z axis.
  effect->GetTransform()->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
  effect->GetTransform()->SetLocalPosition(kEffectLocalPosition);
  // The delayed destroy is the effect's only cleanup here; nothing keeps a pointer to it.
  engine::Destroy(effect, kEffectSeconds);
}

void WinScreen::Continue() {
  Hide(false);
  if (LevelsManager* levels = GameLinks::Levels("WinScreen")) {
    // Finishing comes first, so the saved place has moved on before the next level starts.
    levels->FinishLevel();
    levels->StartNextLevel();
  }
  GameLinks::ShowScreen(GuiScreenType::Game, "WinScreen");
}

}  // namespace tapfit
