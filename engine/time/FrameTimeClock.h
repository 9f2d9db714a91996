#pragma once
// Makes DateTime::Now and UtcNow read a fixed start instant plus the running engine's unscaled time, for
// the life of the object; the system clock comes back afterwards. A headless run steps its frames with a
// fixed delta, so with this in place every "now" the game reads (time stamps kept in the preferences,
// intervals between lifecycle changes) is the same at the same frame of every run.
//
// Reading the engine at each call, rather than holding its clock, keeps the source valid before the
// engine exists and after it has gone: "now" then stays at the last instant read.

#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

class FrameTimeClock {
 public:
  // 2025-01-01 00:00:00 UTC: any fixed instant does; this one is recent enough to look like a real date.
  static DateTime DefaultStart() { return DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

  explicit FrameTimeClock(DateTime start = DefaultStart());
  ~FrameTimeClock();
  FrameTimeClock(const FrameTimeClock&) = delete;
  FrameTimeClock& operator=(const FrameTimeClock&) = delete;

  // What UtcNow reads now, in ticks.
  std::int64_t NowTicks();

 private:
  std::int64_t startTicks_;
  std::int64_t lastTicks_;
};

}  // namespace engine
