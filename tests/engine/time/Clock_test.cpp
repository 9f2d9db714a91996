/*
 * Feeds a Clock chosen frame lengths and checks how game time, unscaled time, real time and fixed
 * steps move, so no result depends on the speed of the machine. A frame is one BeginFrame call
 * followed by NextFixedStep calls until one returns false; StepFrame wraps that loop and returns
 * the step count, which the tests compare with counts worked out by hand. Tests that set no fixed
 * step rely on the default of 0.02 s. The last test feeds in bad numbers and catches the warnings
 * in a memory sink.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace engine {
namespace {

// Begins a frame and takes its fixed steps, as the frame loop does.
int StepFrame(Clock& clock, float delta) {
  clock.BeginFrame(delta);
  int steps = 0;
  // The call that returns false also ends the last step, so leaving the loop sooner would keep the
  // clock inside a fixed step.
  while (clock.NextFixedStep())
    ++steps;
  return steps;
}

struct FixedStepCase {
  float frameDelta;
  float fixedDelta;
  // One entry per frame, so the length also sets how many frames run. With 0.05 s frames and 0.02
  // s steps, two steps leave 0.01 s over; the next frame then has 0.06 s and takes three.
  std::vector<int> stepsPerFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixedStepCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const FixedStepCase& c, std::ostream* os) {
  *os << "frames of " << c.frameDelta << " s, fixed step " << c.fixedDelta << " s";
}

class ClockFixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(ClockFixedSteps, AccumulatorCarriesTheRemainderIntoLaterFrames) {
  const FixedStepCase& c = GetParam();
  Clock clock;
  clock.SetFixedDeltaTime(c.fixedDelta);
  std::vector<int> steps;
  for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i)
    steps.push_back(StepFrame(clock, c.frameDelta));
  EXPECT_EQ(steps, c.stepsPerFrame);
  EXPECT_LE(clock.FixedTime(), clock.GameTime() + 1e-5f);
  // Together with the line above: fixed time trails game time by less than one step, so no whole
  // step is left untaken. The 1e-5 there allows for float rounding.
  EXPECT_GT(clock.FixedTime() + c.fixedDelta, clock.GameTime());
}

INSTANTIATE_TEST_SUITE_P(Frames, ClockFixedSteps,
                         ::testing::Values(FixedStepCase{0.05f, 0.02f, {2, 3, 2, 3, 2, 3}},
                                           // exact multiples must not lose a step to rounding
                                           FixedStepCase{0.02f, 0.02f, {1, 1, 1, 1, 1, 1, 1, 1}},
                                           FixedStepCase{0.05f, 1.0f / 60.0f, {3, 3, 3, 3}},
                                           FixedStepCase{0.1f, 1.0f / 30.0f, {3, 3, 3}},
                                           FixedStepCase{0.01f, 0.02f, {0, 1, 0, 1, 0, 1}},
                                           FixedStepCase{0.1f, 0.03f, {3, 3, 4}}));

TEST(ClockTest, FrameAdvancesEveryTimeAndCount) {
  Clock clock;
  EXPECT_EQ(clock.FrameCount(), 0);
  StepFrame(clock, 0.1f);
  StepFrame(clock, 0.2f);
  EXPECT_EQ(clock.FrameCount(), 2);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(clock.GameTime(), 0.3f);
  EXPECT_FLOAT_EQ(clock.UnscaledTime(), 0.3f);
  EXPECT_FLOAT_EQ(clock.RealtimeSinceStartup(), 0.3f);
  // Frames of 0.1 s and 0.2 s take 5 and 10 steps of 0.02 s, which is again 0.3 s.
  EXPECT_FLOAT_EQ(clock.FixedTime(), 0.3f);
}

TEST(ClockTest, ZeroTimeScaleStopsGameTimeAndFixedStepsButNotRealTime) {
  Clock clock;
  StepFrame(clock, 0.1f);
  clock.SetTimeScale(0.0f);
  int steps = 0;
  for (int i = 0; i < 10; ++i)
    steps += StepFrame(clock, 0.1f);
  EXPECT_EQ(steps, 0);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(clock.GameTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock.RealtimeSinceStartup(), 1.1f);
  EXPECT_EQ(clock.FrameCount(), 11);
}

TEST(ClockTest, TimeScaleScalesDeltaAndSteps) {
  Clock clock;
  clock.SetTimeScale(2.0f);
  // 0.05 s at double speed is 0.1 s of game time, or five steps of 0.02 s.
  EXPECT_EQ(StepFrame(clock, 0.05f), 5);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.05f);
}

TEST(ClockTest, MaximumDeltaTimeCapsTheScaledDeltaOnly) {
  Clock clock;
  EXPECT_EQ(StepFrame(clock, 2.0f), 16);  // 1/3 s of 0.02 s steps
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(clock.RealtimeSinceStartup(), 2.0f);
  EXPECT_FLOAT_EQ(clock.GameTime(), 1.0f / 3.0f);

  clock.SetMaximumDeltaTime(0.1f);
  clock.SetTimeScale(4.0f);
  // The cap comes after the scale: 0.05 s times 4 is 0.2 s, cut to 0.1 s.
  StepFrame(clock, 0.05f);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
}

TEST(ClockTest, DeltaTimeReadsFixedDeltaInsideAFixedStep) {
  Clock clock;
  clock.BeginFrame(0.05f);
  ASSERT_TRUE(clock.NextFixedStep());
  EXPECT_TRUE(clock.InFixedStep());
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
  while (clock.NextFixedStep()) {
  }
  EXPECT_FALSE(clock.InFixedStep());
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);

  // A loop that stops early still leaves the fixed step at the next frame.
  clock.BeginFrame(0.05f);
  ASSERT_TRUE(clock.NextFixedStep());
  clock.BeginFrame(0.05f);
  EXPECT_FALSE(clock.InFixedStep());
}

// 216,000 frames make 3600 s, or 180,000 steps of 0.02 s. Near 3600 a float moves in jumps of
// about 0.00024, so a plain float sum of 1/60 could drift far past the tolerance used here.
TEST(ClockTest, AnHourAtSixtyFramesKeepsFixedStepsInLineWithGameTime) {
  Clock clock;
  long long steps = 0;
  for (int i = 0; i < 60 * 60 * 60; ++i)
    steps += StepFrame(clock, 1.0f / 60.0f);
  EXPECT_EQ(steps, 180000);
  EXPECT_NEAR(clock.GameTime(), 3600.0f, 0.01f);
}

TEST(ClockTest, SuspendedTimeMovesOnlyRealTime) {
  Clock clock;
  StepFrame(clock, 0.1f);
  clock.AdvanceRealtime(30.0f);
  clock.AdvanceRealtime(-5.0f);
  EXPECT_FLOAT_EQ(clock.RealtimeSinceStartup(), 30.1f);
  EXPECT_FLOAT_EQ(clock.UnscaledTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock.GameTime(), 0.1f);
}

TEST(ClockTest, BadValuesAreClampedOrIgnored) {
  Log::SetConsoleEnabled(false);
  MemoryLogSink log;
  ScopedLogSink scope(log);
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  Clock clock;

  clock.SetTimeScale(-1.0f);
  EXPECT_EQ(clock.TimeScale(), 0.0f);
  clock.SetTimeScale(nan);
  EXPECT_EQ(clock.TimeScale(), 0.0f);
  clock.SetTimeScale(inf);
  EXPECT_EQ(clock.TimeScale(), Clock::MaximumTimeScale);
  clock.BeginFrame(0.0f);  // an unbounded scale times a zero delta must stay a number
  EXPECT_EQ(clock.DeltaTime(), 0.0f);
  clock.SetTimeScale(1.0f);

  clock.SetFixedDeltaTime(0.0f);
  EXPECT_EQ(clock.FixedDeltaTime(), Clock::MinimumFixedDeltaTime);
  clock.SetFixedDeltaTime(nan);
  EXPECT_EQ(clock.FixedDeltaTime(), Clock::MinimumFixedDeltaTime);
  clock.SetMaximumDeltaTime(0.0f);
  EXPECT_EQ(clock.MaximumDeltaTime(), Clock::DefaultMaximumDeltaTime);
  // Six bad values have gone to the setters by now and two warnings came out, so not every
  // correction is logged.
  EXPECT_EQ(log.Count(LogType::Warning), 2u);

  clock.BeginFrame(-1.0f);
  EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
  // A NaN added to a running total would stay in it for good, so such a frame has to count as zero
  // time.
  clock.BeginFrame(nan);
  EXPECT_EQ(clock.RealtimeSinceStartup(), 0.0f);
  Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
