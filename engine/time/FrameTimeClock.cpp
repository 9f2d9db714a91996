/*
 * Registers itself as DateTime's clock source while alive; a reading is the start instant plus the
 * engine's unscaled time, and is kept for calls made when no engine runs.
 */
#include "engine/time/FrameTimeClock.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"

namespace engine {

FrameTimeClock::FrameTimeClock(DateTime start) : startTicks_(start.Ticks()), lastTicks_(start.Ticks()) {
  // The lambda holds this object's address, so the destructor has to clear the source.
  DateTime::SetClockSource([this] { return NowTicks(); });
}

FrameTimeClock::~FrameTimeClock() {
  DateTime::SetClockSource({});
}

std::int64_t FrameTimeClock::NowTicks() {
  if (Engine* engine = Engine::CurrentOrNull()) {
    const double seconds = engine->GetClock().UnscaledTimeAsDouble();
    const auto ticks = static_cast<std::int64_t>(std::llround(seconds * TimeSpan::TicksPerSecond));
    lastTicks_ = std::min(startTicks_ + ticks, DateTime::MaxTicks);
  }
  return lastTicks_;
}

}  // namespace engine
