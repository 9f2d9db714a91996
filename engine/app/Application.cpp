/*
 * Forwards each static call to the ApplicationState of the current engine, so game code needs no
 * engine object at hand. Nothing is stored here; settings and facts live in that state object.
 */
#include "engine/app/Application.h"

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"

namespace engine {
namespace {

// Looked up afresh on each call rather than cached, so the answer follows whichever engine is
// current.
ApplicationState& State() {
  return Engine::Current().GetApplication();
}

}  // namespace

// This and the path getters return references to strings held by the state, so copy one that must
// outlive it or survive a later change.
const std::string& Application::Version() {
  return State().Version();
}
RuntimePlatform Application::Platform() {
  return State().Platform();
}
bool Application::IsMobilePlatform() {
  return State().IsMobilePlatform();
}
bool Application::IsDebugBuild() {
  return State().IsDebugBuild();
}
bool Application::IsPlaying() {
  return State().IsPlaying();
}
const std::string& Application::DataPath() {
  return State().DataPath();
}
const std::string& Application::StreamingAssetsPath() {
  return State().StreamingAssetsPath();
}
const std::string& Application::PersistentDataPath() {
  return State().PersistentDataPath();
}
const std::string& Application::TemporaryCachePath() {
  return State().TemporaryCachePath();
}
// Only records the request and returns, so the caller's code carries on after it.
void Application::Quit(int exitCode) {
  State().Quit(exitCode);
}
bool Application::IsQuitRequested() {
  return State().IsQuitRequested();
}
int Application::TargetFrameRate() {
  return State().TargetFrameRate();
}
void Application::SetTargetFrameRate(int framesPerSecond) {
  State().SetTargetFrameRate(framesPerSecond);
}
bool Application::IsFocused() {
  return State().IsFocused();
}
bool Application::RunInBackground() {
  return State().RunInBackground();
}
void Application::SetRunInBackground(bool run) {
  State().SetRunInBackground(run);
}

}  // namespace engine
