#pragma once
// The first screen: waits for a touch that ends anywhere, then hides and starts the game. Touches that
// end while it is still animating in never arrive (the touch lock holds the event system off).

#include "core/touch/TouchInfo.h"
#include "engine/reflect/Reflect.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class StartScreen : public GuiBaseScreen {
 protected:
  void WasStartShowing() override;
  void OnDisable() override;

 private:
  void TouchManager_OnTouchEnded(int fingerId, const TouchInfo& info);

  REFLECT_DERIVED(StartScreen, GuiBaseScreen)
};

}  // namespace tapfit
