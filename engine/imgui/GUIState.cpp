/*
 * Records the controls of one GUI pass and decides which buttons were pressed. BeginPass restarts
 * the command list and follows a single pointer; Label and Button then record commands, and Button
 * tests its rectangle against the points where the pointer went down and up. The pointer id and
 * the down point outlast a pass, since a release usually comes in a later frame than its press.
 */
#include "engine/imgui/GUIState.h"

#include <string>

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

Vector2 ToGUISpace(Vector2 screen, int screenHeight) {
  // On a screen 600 pixels high, y = 590 from the bottom becomes 10 from the top.
  return {screen.x, static_cast<float>(screenHeight) - screen.y};
}

const Touch* FindTouch(std::span<const Touch> touches, int fingerId) {
  for (const Touch& touch : touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

void ReportOutsidePass(std::string_view control) {
  Log::Error("GUI." + std::string(control) + " was called outside a GUI pass (OnGUI); nothing is drawn.");
}

}  // namespace

void GUIState::BeginPass(const InputState& input, bool mouseIsPointer, int screenHeight) {
  inPass_ = true;
  count_ = 0;
  ReadPointer(input, mouseIsPointer, screenHeight);
}

void GUIState::EndPass() {
  inPass_ = false;
  // The release is kept until here so that every button of the pass sees it; clearing the id then
  // lets a new press be picked up.
  if (!upAt_) return;
  upAt_.reset();
  pointerId_.reset();
}

void GUIState::ReadPointer(const InputState& input, bool mouseIsPointer, int screenHeight) {
  // A reset frame shows nothing held; the pointer's real state comes back with the next frame.
  if (input.IsReset()) return;
  const std::span<const Touch> touches = input.Touches();
  // While a pointer is being followed, other touches and the mouse are ignored.
  if (!pointerId_) {
    if (mouseIsPointer && input.GetMouseButtonDown(0)) {
      pointerId_ = kMouse;
      downAt_ = ToGUISpace(input.MousePosition(), screenHeight);
    } else if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
      pointerId_ = touches.front().fingerId;
      downAt_ = ToGUISpace(touches.front().position, screenHeight);
    }
    return;
  }
  if (*pointerId_ == kMouse) {
    if (input.GetMouseButtonUp(0)) upAt_ = ToGUISpace(input.MousePosition(), screenHeight);
    return;
  }
  const Touch* touch = FindTouch(touches, *pointerId_);
  if (!touch || touch->phase == TouchPhase::Canceled) {
    pointerId_.reset();  // taken away without a release: no press
  } else if (touch->phase == TouchPhase::Ended) {
    upAt_ = ToGUISpace(touch->position, screenHeight);
  }
}

GUIDrawCommand& GUIState::Record(GUIControlKind kind, const Rect& position, std::string_view text,
                                 int fontSize) {
  // Grows only when every stored entry is in use. Growing may move the entries, so the returned
  // reference holds only until the next Record.
  if (count_ == commands_.size()) commands_.emplace_back();
  GUIDrawCommand& command = commands_[count_++];
  command.kind = kind;
  command.position = position;
  command.text.assign(text);
  command.fontSize = fontSize;
  // A reused entry may still carry a press from an earlier pass.
  command.pressed = false;
  return command;
}

void GUIState::Label(const Rect& position, std::string_view text) {
  if (!inPass_) return ReportOutsidePass("Label");
  Record(GUIControlKind::Label, position, text, skin_.label.fontSize);
}

bool GUIState::Button(const Rect& position, std::string_view text) {
  if (!inPass_) {
    ReportOutsidePass("Button");
    return false;
  }
  GUIDrawCommand& command = Record(GUIControlKind::Button, position, text, skin_.button.fontSize);
  // Without a release the test stops at upAt_, so an old downAt_ is not consulted. Overlapping
  // buttons that contain both points each report the press.
  command.pressed = upAt_ && position.Contains(downAt_) && position.Contains(*upAt_);
  return command.pressed;
}

}  // namespace engine
