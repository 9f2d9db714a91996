#pragma once
// The running engine's immediate-mode GUI: the skin, the pointer as the GUI passes see it, and the
// controls the current pass drew. The engine runs one pass a frame after rendering: BeginPass, every
// behaviour's OnGUI, EndPass. The recorded controls stay readable until the next pass begins, so tests
// and the renderer read the pass that ended last.
//
// The pointer is the left mouse button on a desktop platform and the first finger down everywhere (a
// mobile platform mirrors touches as mouse input, so its mouse is left out). A press counts where it went
// down and where it went up; a button is pressed when both lie inside it, which needs no control ids.
// A cancelled touch presses nothing.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/imgui/GUIDrawCommand.h"
#include "engine/imgui/GUISkin.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputState;

class GUIState {
 public:
  // Reads this frame's pointer from `input`; `screenHeight` turns pointer positions into GUI space.
  void BeginPass(const InputState& input, bool mouseIsPointer, int screenHeight);
  void EndPass();
  bool InPass() const { return inPass_; }

  GUISkin& Skin() { return skin_; }

  void Label(const Rect& position, std::string_view text);
  bool Button(const Rect& position, std::string_view text);

  // What the last pass drew, in drawing order.
  std::span<const GUIDrawCommand> Commands() const { return {commands_.data(), count_}; }

 private:
  void ReadPointer(const InputState& input, bool mouseIsPointer, int screenHeight);
  GUIDrawCommand& Record(GUIControlKind kind, const Rect& position, std::string_view text, int fontSize);

  GUISkin skin_;
  bool inPass_ = false;
  // Entries past count_ keep their strings' storage, so a steady panel reuses it every pass.
  std::vector<GUIDrawCommand> commands_;
  std::size_t count_ = 0;

  static constexpr int kMouse = -1;  // the pointer id of the mouse; touches use their finger id
  std::optional<int> pointerId_;     // the pointer that is down, if any
  Vector2 downAt_;                   // GUI space
  std::optional<Vector2> upAt_;      // set in the pass in which the pointer went up
};

}  // namespace engine
