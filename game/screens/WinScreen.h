#pragma once
// Shown when a level is completed: a celebration effect in front of the main camera, and a continue
// button that hides the screen, moves the saved place on, starts the next level and brings the game
// screen back.

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class WinScreen : public GuiBaseScreen {
 public:
  // Where the effect sits in front of the main camera, and how long it lives.
  static constexpr engine::Vector3 kEffectLocalPosition{0.0f, -1.6f, 2.0f};
  static constexpr float kEffectSeconds = 2.0f;

  // Editor data.
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::GameObject> winEffect;  // template of the celebration

 protected:
  // As soon as the instance exists: the button is bound and the effect starts.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Continue();
  void SpawnWinEffect();

  REFLECT_DERIVED(WinScreen, GuiBaseScreen, FIELD(continueButton), FIELD(winEffect))
};

}  // namespace tapfit
