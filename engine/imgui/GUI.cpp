/*
 * Forwards each static GUI call to the current engine's GUIState, looked up anew every time, so no
 * control state is kept here.
 */
#include "engine/imgui/GUI.h"

#include "engine/Engine.h"
#include "engine/imgui/GUIState.h"

namespace engine {
namespace {

GUIState& State() {
  return Engine::Current().GetGUI();
}

}  // namespace

GUISkin& GUI::Skin() {
  return State().Skin();
}

void GUI::Label(const Rect& position, std::string_view text) {
  State().Label(position, text);
}

bool GUI::Button(const Rect& position, std::string_view text) {
  return State().Button(position, text);
}

}  // namespace engine
