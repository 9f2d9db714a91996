/*
 * Passes static input queries straight to the InputState of whichever engine is current, keeping
 * no state of its own. The answers, the range checks and the frame timing all come from that
 * object.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// Looked up again on each call and not cached, so queries follow a change of the current engine.
InputState& CurrentInput() {
  return Engine::Current().GetInput();
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return CurrentInput().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return CurrentInput().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return CurrentInput().GetKeyUp(key);
}
bool Input::GetMouseButton(int button) {
  return CurrentInput().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  return CurrentInput().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  return CurrentInput().GetMouseButtonUp(button);
}
bool Input::AnyKey() {
  return CurrentInput().AnyKey();
}
bool Input::AnyKeyDown() {
  return CurrentInput().AnyKeyDown();
}
Vector2 Input::MousePosition() {
  return CurrentInput().MousePosition();
}
int Input::TouchCount() {
  return CurrentInput().TouchCount();
}
Touch Input::GetTouch(int index) {
  return CurrentInput().GetTouch(index);
}
std::span<const Touch> Input::Touches() {
  return CurrentInput().Touches();
}
// Affects later queries by every caller this frame, because they all read the same InputState.
void Input::ResetInputAxes() {
  CurrentInput().ResetInputAxes();
}

}  // namespace engine
