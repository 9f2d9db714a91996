/*
 * Forwards each static call to the clock of the engine that is current at that moment. No state is
 * kept here: the setters change that engine's clock, and the getters read it back from there.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Looked up on each call and returned by reference, so a setter acts on the engine's own clock and
// not on a copy. Caching the reference would tie later calls to an engine that may be gone.
Clock& CurrentClock() {
  return Engine::Current().GetClock();
}

}  // namespace

float Time::DeltaTime() {
  return CurrentClock().DeltaTime();
}
float Time::UnscaledDeltaTime() {
  return CurrentClock().UnscaledDeltaTime();
}
float Time::FixedDeltaTime() {
  return CurrentClock().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float seconds) {
  CurrentClock().SetFixedDeltaTime(seconds);
}
float Time::MaximumDeltaTime() {
  return CurrentClock().MaximumDeltaTime();
}
void Time::SetMaximumDeltaTime(float seconds) {
  CurrentClock().SetMaximumDeltaTime(seconds);
}
float Time::TimeScale() {
  return CurrentClock().TimeScale();
}
void Time::SetTimeScale(float scale) {
  CurrentClock().SetTimeScale(scale);
}
float Time::GameTime() {
  return CurrentClock().GameTime();
}
float Time::UnscaledTime() {
  return CurrentClock().UnscaledTime();
}
float Time::RealtimeSinceStartup() {
  return CurrentClock().RealtimeSinceStartup();
}
float Time::FixedTime() {
  return CurrentClock().FixedTime();
}
std::int64_t Time::FrameCount() {
  return CurrentClock().FrameCount();
}
bool Time::InFixedStep() {
  return CurrentClock().InFixedStep();
}

}  // namespace engine
