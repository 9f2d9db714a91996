/*
 * Feeds raw reports to InputState and checks what the following frames show. Reports gather until
 * BeginFrame, which turns them into the state the getters read. When one key or finger has more
 * changes than a frame can show, the rest wait for later frames, so a quick tap is still seen as
 * down and then up. Two tables drive this frame by frame for a key and for a finger; the single
 * tests cover how inputs mix, bad indexes, clearing and replay.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace engine {
namespace {

// --- keys: each frame's reports ('P' press, 'R' release of Space), then what the frame shows:
// "HDU" letters for held, went down, went up, '-' where false.
struct KeyFrame {
  std::string reports;
  std::string shows;
};
struct KeyCase {
  std::string name;
  std::vector<KeyFrame> frames;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name in place of
// the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class InputKeyFrames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(InputKeyFrames, ShowEveryChangeOnItsOwnFrame) {
  InputState input;
  int frame = 0;
  for (const KeyFrame& f : GetParam().frames) {
    // The whole frame's reports go in before the single BeginFrame, in string order, so "RP" means
    // a release followed by a press.
    for (char r : f.reports)
      r == 'P' ? input.PressKey(KeyCode::Space) : input.ReleaseKey(KeyCode::Space);
    input.BeginFrame();
    std::string shows = {input.GetKey(KeyCode::Space) ? 'H' : '-',
                         input.GetKeyDown(KeyCode::Space) ? 'D' : '-',
                         input.GetKeyUp(KeyCode::Space) ? 'U' : '-'};
    EXPECT_EQ(shows, f.shows) << "frame " << frame++;
  }
}

// For "PRPR" the first frame shows the press, the second its release, the third the second press
// and the fourth the last release, so four reports take four frames. A repeated press takes none:
// "PP" shows one down, and another "P" while held leaves plain "H--". A release of a key that is
// not held shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Space, InputKeyFrames,
    ::testing::Values(KeyCase{"press, hold, release", {{"P", "HD-"}, {"", "H--"}, {"R", "--U"}, {"", "---"}}},
                      KeyCase{"tap between two frames", {{"PR", "HD-"}, {"", "--U"}, {"", "---"}}},
                      KeyCase{"two taps between two frames",
                              {{"PRPR", "HD-"}, {"", "--U"}, {"", "HD-"}, {"", "--U"}, {"", "---"}}},
                      KeyCase{"quick re-press", {{"P", "HD-"}, {"RP", "--U"}, {"", "HD-"}}},
                      KeyCase{"repeat reports", {{"PP", "HD-"}, {"P", "H--"}}},
                      KeyCase{"stray release", {{"R", "---"}}}));

TEST(InputStateTest, AWaitingKeyDoesNotHoldBackOtherKeys) {
  InputState input;
  input.PressKey(KeyCode::A);
  input.ReleaseKey(KeyCode::A);
  // B is reported after A's release, which has to wait a frame. B still shows in the first frame,
  // so the waiting is per key and not one queue for all.
  input.PressKey(KeyCode::B);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::B));
  EXPECT_TRUE(input.AnyKeyDown());
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
  EXPECT_TRUE(input.GetKey(KeyCode::B));
  EXPECT_TRUE(input.AnyKey());
  // B is still held here but went down a frame earlier, so AnyKey is true while AnyKeyDown is
  // false.
  EXPECT_FALSE(input.AnyKeyDown());
}

TEST(InputStateTest, MouseClickKeepsThePositionItHappenedAt) {
  InputState input;
  input.SetMousePosition({10, 20});
  input.PressMouseButton(1);
  input.ReleaseMouseButton(1);
  // The pointer moves on before the frame begins. The frame that shows the click still gives (10,
  // 20), so code that tests what was clicked sees the right place; the newer position appears one
  // frame later, along with the release.
  input.SetMousePosition({300, 400});
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  // A mouse button can also be read as a key code, here Mouse1 for button 1.
  EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(10, 20));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_EQ(input.MousePosition(), Vector2(300, 400));
}

TEST(InputStateTest, UnknownMouseButtonsReadFalseAndPressesAreLogged) {
  // The expected warning is kept off the console and read from the memory sink instead; the
  // console is switched back on at the end for the tests that follow.
  Log::SetConsoleEnabled(false);
  MemoryLogSink log;
  ScopedLogSink scope(log);
  InputState input;
  input.PressMouseButton(7);
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButton(7));
  EXPECT_FALSE(input.GetMouseButtonDown(-1));
  // The refused press must not leak into the summary getters either.
  EXPECT_FALSE(input.AnyKey());
  EXPECT_TRUE(log.Contains(LogType::Warning, "mouse button 7"));
  Log::SetConsoleEnabled(true);
}

// --- touches of finger 0: each frame's reports, then the touch the frame shows (none when it is gone).
struct TouchReport {
  char kind;  // 'D' down, 'M' move, 'U' up, 'C' cancel
  // Left at 0 for 'C', since a cancel report carries no position.
  float x = 0;
};
struct TouchFrame {
  std::vector<TouchReport> reports;
  // When empty, the frame must show no touch at all, and x and dx are not looked at.
  std::optional<TouchPhase> phase;
  float x = 0;
  // Expected change in x since the previous frame; rows leave it out when it is 0.
  float dx = 0;
};
struct TouchCase {
  std::string name;
  std::vector<TouchFrame> frames;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
  *os << c.name;
}

// Short names for the phases keep the table rows below readable.
constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Stationary = TouchPhase::Stationary;
constexpr auto Ended = TouchPhase::Ended;
constexpr auto Canceled = TouchPhase::Canceled;

class InputTouchFrames : public ::testing::TestWithParam<TouchCase> {};

TEST_P(InputTouchFrames, ShowPhasesFrameByFrame) {
  InputState input;
  int frame = 0;
  for (const TouchFrame& f : GetParam().frames) {
    for (const TouchReport& r : f.reports) {
      // The height is the same for each report, so x alone carries the movement.
      Vector2 at(r.x, 50);
      if (r.kind == 'D') input.TouchDown(0, at);
      if (r.kind == 'M') input.TouchMove(0, at);
      if (r.kind == 'U') input.TouchUp(0, at);
      if (r.kind == 'C') input.TouchCancel(0);
    }
    input.BeginFrame();
    SCOPED_TRACE("frame " + std::to_string(frame++));
    // With no touch expected there is no index 0 to read, so the loop goes on before GetTouch is
    // reached.
    if (!f.phase) {
      EXPECT_EQ(input.TouchCount(), 0);
      continue;
    }
    // A fatal check, because the reads below need touch 0 to exist.
    ASSERT_EQ(input.TouchCount(), 1);
    Touch touch = input.GetTouch(0);
    EXPECT_EQ(touch.phase, *f.phase);
    EXPECT_EQ(touch.position.x, f.x);
    EXPECT_EQ(touch.deltaPosition.x, f.dx);
  }
}

// A touch begins where it went down, and later reports wait: down at 0, move to 5 and up at 5 give
// Began at 0, then Ended at 5 with a change of 5, the move folded into the end. In the drag, the
// release at 9 after a frame at 5 gives Ended with a change of 4. If a finger id is reused at
// once, the old touch shows Ended first and the new one Began a frame later.
INSTANTIATE_TEST_SUITE_P(
    Finger0, InputTouchFrames,
    ::testing::Values(
        TouchCase{"tap between two frames", {{{{'D', 10}, {'U', 10}}, Began, 10}, {{}, Ended, 10}, {{}, {}}}},
        TouchCase{"drag",
                  {{{{'D', 0}}, Began, 0},
                   {{{'M', 5}}, Moved, 5, 5},
                   {{}, Stationary, 5},
                   {{{'M', 5}}, Stationary, 5},
                   {{{'M', 7}, {'M', 5}}, Stationary, 5},  // moved and came back: no change since last frame
                   {{{'U', 9}}, Ended, 9, 4},
                   {{}, {}}}},
        TouchCase{"down and move in one frame", {{{{'D', 0}, {'M', 5}}, Began, 0}, {{}, Moved, 5, 5}}},
        TouchCase{"down, move and up in one frame",
                  {{{{'D', 0}, {'M', 5}, {'U', 5}}, Began, 0}, {{}, Ended, 5, 5}}},
        TouchCase{"cancel", {{{{'D', 3}}, Began, 3}, {{{'C'}}, Canceled, 3}, {{}, {}}}},
        TouchCase{"finger id reused at once",
                  {{{{'D', 0}}, Began, 0}, {{{'U', 0}, {'D', 8}}, Ended, 0}, {{}, Began, 8}}},
        TouchCase{"reports for an unknown finger", {{{{'M', 4}, {'U', 4}}, {}}}},
        TouchCase{"second down counts as a move", {{{{'D', 0}}, Began, 0}, {{{'D', 6}}, Moved, 6, 6}}}));

TEST(InputStateTest, TouchesKeepTouchDownOrderAndDoNotWaitForEachOther) {
  InputState input;
  input.TouchDown(4, {1, 1});
  input.TouchUp(4, {1, 1});
  // Finger 2 goes down while finger 4's release is still waiting, yet it begins in the same frame.
  // The list follows the order of the downs and not the ids, so 4 comes before 2.
  input.TouchDown(2, {9, 9});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].fingerId, 4);
  EXPECT_EQ(input.Touches()[1].fingerId, 2);
  EXPECT_EQ(input.Touches()[1].phase, Began);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Ended);
  EXPECT_EQ(input.GetTouch(1).phase, Stationary);
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  // Finger 4 has left after its Ended frame, so finger 2 moves up from index 1 to index 0; an
  // index does not identify a finger across frames.
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
}

TEST(InputStateTest, TouchIndexOutOfRangeLogsAndGivesDefault) {
  Log::SetConsoleEnabled(false);
  MemoryLogSink log;
  ScopedLogSink scope(log);
  InputState input;
  input.BeginFrame();
  // The default touch has finger id -1, which tells it apart from a real finger 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, -1);
  EXPECT_TRUE(log.Contains(LogType::Error, "touch index 0"));
  Log::SetConsoleEnabled(true);
}

TEST(InputStateTest, ResetInputAxesSwallowsTheRestOfTheFrameOnly) {
  InputState input;
  input.PressKey(KeyCode::Escape);
  input.PressMouseButton(0);
  input.SetMousePosition({5, 6});
  input.TouchDown(0, {1, 2});
  input.BeginFrame();

  // Called after BeginFrame, it hides what this frame already shows: keys, buttons and touches
  // read as absent, while the mouse position stays.
  input.ResetInputAxes();
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.AnyKey());
  EXPECT_FALSE(input.AnyKeyDown());
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(input.MousePosition(), Vector2(5, 6));

  input.BeginFrame();
  // The key was never released, so it reads as held again once the next frame begins.
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));  // the swallowed press is not shown again
  ASSERT_EQ(input.TouchCount(), 1);
  // The touch is Stationary and not Began, because its beginning was used up by the frame that was
  // swallowed.
  EXPECT_EQ(input.GetTouch(0).phase, Stationary);
}

TEST(InputStateTest, ReleaseAllLetsGoOfEverythingHeldOrPending) {
  InputState input;
  input.PressKey(KeyCode::LeftShift);
  input.TouchDown(0, {1, 1});
  input.BeginFrame();
  // This down has not been shown by any frame when ReleaseAll is called, unlike finger 0 and the
  // shift key, which are already held.
  input.TouchDown(1, {2, 2});
  input.ReleaseAll();
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, Began);  // touched down this frame; its cancel follows
  input.BeginFrame();
  // Finger 0 is gone after its Canceled frame, so index 0 is now finger 1, whose own cancel had to
  // wait behind its Began.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, Canceled);
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.AnyKey());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A replay goes through the same checks as the calls it stands for: a key code outside the table is
// refused instead of reaching the key state.
TEST(InputStateReplay, ReplaysReportsThroughTheObserverAndRefusesUnknownKeys) {
  InputState input;
  std::vector<InputState::Report> seen;
  // The observer keeps a copy of each report it is given, so the count at the end shows which
  // replays were let through.
  input.SetReportObserver([&](const InputState::Report& report) { seen.push_back(report); });
  EXPECT_TRUE(input.Replay({InputState::ReportKind::KeyDown, static_cast<int>(KeyCode::Space), {}}));
  EXPECT_TRUE(input.Replay({InputState::ReportKind::TouchDown, 2, {3.0f, 4.0f}}));
  // KeyCodeCount and -1 lie just past the two ends of the valid codes. Both replays return false
  // and leave no entry in seen, which is why two reports are expected from four calls.
  EXPECT_FALSE(input.Replay({InputState::ReportKind::KeyDown, KeyCodeCount, {}}));
  EXPECT_FALSE(input.Replay({InputState::ReportKind::KeyUp, -1, {}}));
  // An empty function takes the observer off again.
  input.SetReportObserver({});
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position.x, 3.0f);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace engine
