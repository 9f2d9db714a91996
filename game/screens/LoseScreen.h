#pragma once
// Shown when a level fails: its restart button hides it, starts a new attempt and brings the game
// screen back.

#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class LoseScreen : public GuiBaseScreen {
 public:
  // Editor data.
  engine::Ref<engine::Button> restartButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restart();

  REFLECT_DERIVED(LoseScreen, GuiBaseScreen, FIELD(restartButton))
};

}  // namespace tapfit
