#pragma once
// The immediate-mode GUI for code running in a behaviour's OnGUI: each call draws one control at a
// screen rectangle for this pass only, and a button answers whether the pointer pressed it. Rectangles
// are in GUI space: pixels, origin at the top-left corner of the screen, y down (pointer positions,
// whose origin is the lower-left corner, are turned around to match).
//
//   void OnGUI() override {
//     engine::GUI::Skin().button.fontSize = 40;
//     if (engine::GUI::Button({10, 10, 300, 80}, "Start")) Begin();
//   }
//
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs. A call
// outside a GUI pass draws nothing (a button reads false) and logs an error.

#include <string_view>

#include "engine/imgui/GUISkin.h"
#include "engine/math/Rect.h"

namespace engine {

class GUI {
 public:
  GUI() = delete;

  // The running engine's skin; changes apply to the controls drawn after them.
  static GUISkin& Skin();

  static void Label(const Rect& position, std::string_view text);
  // True in the pass in which the pointer went up inside `position` after going down inside it.
  static bool Button(const Rect& position, std::string_view text);
};

}  // namespace engine
