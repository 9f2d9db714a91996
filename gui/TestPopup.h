#pragma once
// A plain popup whose template binds a control to Hide, for trying the popup queue.

#include "engine/reflect/Reflect.h"
#include "gui/GuiBasePopup.h"

namespace tapfit {

class TestPopup : public GuiBasePopup {
 public:
  using GuiBasePopup::Hide;
  // Hides with animation.
  void Hide() { Hide(false); }

  REFLECT_DERIVED(TestPopup, GuiBasePopup, METHOD_AS(Hide, void()))
};

}  // namespace tapfit
