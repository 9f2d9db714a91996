// A frame-time clock makes "now" the start instant plus the unscaled time of the running engine, and
// hands the wall clock back when it goes.

#include "engine/time/FrameTimeClock.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(FrameTimeClock, NowFollowsUnscaledFrameTimeFromItsStart) {
  const DateTime start(2030, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  std::optional<engine::FrameTimeClock> clock(std::in_place, start);
  EXPECT_EQ(DateTime::UtcNow(), start);  // no engine yet
  {
    engine::Engine engine;
    engine.GetClock().SetTimeScale(0.0f);  // paused game time: "now" still moves with real time
    for (int frame = 0; frame < 90; ++frame)
      engine.Step(1.0f / 60.0f);
    // 1.5 s, to the tick the float deltas add up to.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().Ticks() - start.Ticks()), 15'000'000.0, 2.0);
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow().ToLocalTime());
  }
  // The engine has gone: "now" stays where it was last read.
  const DateTime last = DateTime::UtcNow();
  EXPECT_NEAR(static_cast<double>(last.Ticks() - start.Ticks()), 15'000'000.0, 2.0);
  clock.reset();
  EXPECT_NE(DateTime::UtcNow(), last);  // the wall clock again
}

}  // namespace
