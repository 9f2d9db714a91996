#pragma once
// One control drawn in a GUI pass, as the pass recorded it for whoever draws or inspects it.

#include <string>

#include "engine/math/Rect.h"

namespace engine {

enum class GUIControlKind { Label, Button };

struct GUIDrawCommand {
  GUIControlKind kind = GUIControlKind::Label;
  Rect position;  // GUI space: pixels, origin at the top-left corner of the screen, y down
  std::string text;
  int fontSize = 0;      // the style's size when the control was drawn
  bool pressed = false;  // a button that reported a press in this pass
};

}  // namespace engine
