#pragma once
// A lose screen that only goes away: its restart hides it and leaves the level and the other screens
// alone. The shipped lose screen is LoseScreen, which also restarts the level.

#include "engine/reflect/Reflect.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class LooseScreen : public GuiBaseScreen {
 public:
  using GuiBaseScreen::Hide;
  // Hides with animation, nothing else.
  void Restart();

  REFLECT_DERIVED(LooseScreen, GuiBaseScreen, METHOD(Restart))
};

}  // namespace tapfit
