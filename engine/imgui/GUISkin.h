#pragma once
// The look of the immediate-mode GUI's controls: one style per kind of control. Game code changes the
// running skin through GUI::Skin() (a test panel sizes its buttons' text to the screen).

namespace engine {

struct GUIStyle {
  int fontSize = 0;  // pixels; 0 leaves the size to the font's default
};

struct GUISkin {
  GUIStyle label;
  GUIStyle button;
};

}  // namespace engine
