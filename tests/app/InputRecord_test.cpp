// The input record format: what the recorder writes reads back to the same reports at the same frames,
// and a line that is not a whole record is refused with its line number.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/player/InputRecord.h"
#include "app/player/InputRecorder.h"
#include "app/player/InputReplayer.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::InputState;
using Kind = InputState::ReportKind;

// The file is read as raw bytes, so the comparison below sees exactly what was written. A file
// that cannot be opened gives an empty string, not an error here.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Collects what a replay queues, through the same observer a recorder uses.
struct Queued {
  // The test's own loop counter at the moment the report arrived; a report carries no frame
  // itself.
  int frame;
  InputState::Report report;
};

class InputRecordTest : public testsupport::EngineTest {
 protected:
  InputState& Input() { return Engine().GetInput(); }
};

TEST_F(InputRecordTest, RecordedReportsReplayAtTheirFramesExactly) {
  testsupport::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "input.jsonl";
  std::string error;
  {
    // The recorder lives only inside this block, so it is gone before the file is read and before
    // the replay queues its reports into the same Input.
    auto recorder = tapfit::InputRecorder::Open(file, Input(), Engine().GetClock(), error);
    ASSERT_NE(recorder, nullptr) << error;
    // A report is stamped with the frame about to run, not the last one finished. Nothing has
    // stepped yet, so this is frame 1; after one step the next reports belong to 2, and Step(3)
    // runs 2, 3 and 4, which puts the last two at 5.
    Input().TouchDown(0, {540.25f, 0.1f});  // before frame 1
    Step();
    Input().TouchUp(0, {540.25f, 0.1f});  // before frame 2
    Input().PressKey(engine::KeyCode::Escape);
    // Mouse buttons share the key reports: button 1 is expected back as a KeyDown with the code of
    // Mouse1.
    Input().PressMouseButton(1);
    Step(3);
    Input().SetMousePosition({-3.5f, 1e6f});  // before frame 5
    Input().TouchCancel(7);
    EXPECT_EQ(recorder->RecordedCount(), 6);
  }
  const std::string text = ReadAll(file);
  // Only the first line is compared as text. 0.1f has no exact binary form, yet it must be written
  // as the short 0.1 and still parse back to the same float.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            R"({"frame":1,"event":"touch_down","code":0,"x":540.25,"y":0.1})");

  auto replayer = tapfit::InputReplayer::Parse(text, "input.jsonl", error);
  ASSERT_NE(replayer, nullptr) << error;
  ASSERT_EQ(replayer->Count(), 6u);
  std::vector<Queued> queued;
  int frame = 0;
  // The observer reads `frame` by reference, which is why the loop assigns the outer variable and
  // does not declare its own.
  Input().SetReportObserver([&](const InputState::Report& report) { queued.push_back({frame, report}); });
  for (frame = 1; frame <= 5; ++frame)
    replayer->FeedFrame(frame, Input());
  // The observer refers to locals of this test while Input belongs to the fixture's engine, so it
  // is taken off before they go.
  Input().SetReportObserver({});
  EXPECT_TRUE(replayer->Finished());

  // Frames 3 and 4 are fed too but have no records, so nothing may be queued for them.
  const std::vector<Queued> expected = {
      {1, {Kind::TouchDown, 0, {540.25f, 0.1f}}},
      {2, {Kind::TouchUp, 0, {540.25f, 0.1f}}},
      {2, {Kind::KeyDown, static_cast<int>(engine::KeyCode::Escape), {}}},
      {2, {Kind::KeyDown, static_cast<int>(engine::KeyCode::Mouse1), {}}},
      {5, {Kind::MouseMove, 0, {-3.5f, 1e6f}}},
      {5, {Kind::TouchCancel, 7, {}}},
  };
  ASSERT_EQ(queued.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(queued[i].frame, expected[i].frame);
    EXPECT_EQ(queued[i].report.kind, expected[i].report.kind);
    EXPECT_EQ(queued[i].report.code, expected[i].report.code);
    EXPECT_EQ(queued[i].report.position.x, expected[i].report.position.x);  // exact, not near
    EXPECT_EQ(queued[i].report.position.y, expected[i].report.position.y);
  }
}

TEST_F(InputRecordTest, ReplayedTouchesReachTheFrameLikeLiveOnes) {
  std::string error;
  // The empty line between the records and the newline at the end are part of the input and must
  // be accepted.
  auto replayer = tapfit::InputReplayer::Parse(R"({"frame":2,"event":"touch_down","code":3,"x":10,"y":20}

{"frame":3,"event":"touch_up","code":3,"x":10,"y":20}
)",
                                               "tap", error);
  ASSERT_NE(replayer, nullptr);
  auto stepWithReplay = [&] {
    // Feeding comes before the step and names the frame that step will run, FrameCount() + 1, the
    // same numbering the recorder uses.
    replayer->FeedFrame(Engine().GetClock().FrameCount() + 1, Input());
    Step();
  };
  stepWithReplay();
  EXPECT_EQ(Input().TouchCount(), 0);
  stepWithReplay();
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Began);
  stepWithReplay();
  EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST(InputReplayer, RefusesALineThatIsNotARecordNamingItsLine) {
  const std::string good = R"({"frame":1,"event":"touch_down","code":0,"x":1,"y":2})";
  // Each case spoils one thing in a good record. 1e300 is a finite double but far beyond the
  // largest float, about 3.4e38, so it is refused like a value that is not finite.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {R"({"frame":1,"event":"touch_down","code":0,"x":1)", "not a JSON object"},
      {R"([1,2,3])", "not a JSON object"},
      {R"({"frame":1,"event":"touch_down","code":0,"x":1,"y":2} trailing)", "not a JSON object"},
      {R"({"frame":1,"event":"swipe","code":0,"x":1,"y":2})", "\"event\" must name an input event"},
      {R"({"frame":1,"event":"touch_down","code":0,"x":1})", "no \"y\""},
      {R"({"frame":1,"event":"touch_down","code":0,"x":1,"y":2,"z":3})", "unknown member \"z\""},
      {R"({"frame":0,"event":"touch_down","code":0,"x":1,"y":2})", "\"frame\" must be a whole number"},
      {R"({"frame":1.5,"event":"touch_down","code":0,"x":1,"y":2})", "\"frame\" must be a whole number"},
      {R"({"frame":"1","event":"touch_down","code":0,"x":1,"y":2})", "\"frame\" must be a whole number"},
      {R"({"frame":1,"event":"key_down","code":9999,"x":0,"y":0})", "\"code\" must be a whole number"},
      {R"({"frame":1,"event":"touch_down","code":0,"x":"left","y":2})", "\"x\" must be a finite number"},
      {R"({"frame":1,"event":"touch_down","code":0,"x":1e300,"y":2})", "\"x\" must be a finite number"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.line);
    std::string error;
    // The bad line comes after a good one and an empty one. The expected number is 3, so empty
    // lines count even though they hold no record.
    EXPECT_EQ(tapfit::InputReplayer::Parse(good + "\n\n" + bad.line + "\n", "run.jsonl", error), nullptr);
    EXPECT_EQ(error.rfind("run.jsonl:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
  }
}

TEST(InputReplayer, RefusesFramesThatGoBackAndFilesThatCannotBeRead) {
  std::string error;
  // Both lines are whole records; only their order is wrong. Equal frames are fine, as the three
  // reports at frame 2 above show.
  EXPECT_EQ(tapfit::InputReplayer::Parse(R"({"frame":5,"event":"touch_down","code":0,"x":1,"y":2}
{"frame":4,"event":"touch_up","code":0,"x":1,"y":2})",
                                         "run.jsonl", error),
            nullptr);
  EXPECT_EQ(error, "run.jsonl:2: frame 4 comes after frame 5");

  testsupport::TempFolder folder;
  EXPECT_EQ(tapfit::InputReplayer::Load(folder.Path() / "missing.jsonl", error), nullptr);
  EXPECT_NE(error.find("missing.jsonl: cannot read the input record"), std::string::npos) << error;
}

}  // namespace
