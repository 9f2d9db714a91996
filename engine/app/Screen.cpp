/*
 * Forwards screen queries and changes to the running engine's application state and stores nothing
 * itself.
 */
#include "engine/app/Screen.h"

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"

namespace engine {
namespace {

// Looked up afresh on each call, so no reference is held over from one engine to the next.
ApplicationState& State() {
  return Engine::Current().GetApplication();
}

}  // namespace

int Screen::Width() {
  return State().ScreenWidth();
}
int Screen::Height() {
  return State().ScreenHeight();
}
float Screen::Dpi() {
  return State().Dpi();
}
ScreenOrientation Screen::Orientation() {
  return State().Orientation();
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  State().SetOrientation(orientation);
}
int Screen::SleepTimeout() {
  return State().SleepTimeout();
}
void Screen::SetSleepTimeout(int timeout) {
  State().SetSleepTimeout(timeout);
}

}  // namespace engine
