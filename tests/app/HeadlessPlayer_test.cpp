// The headless player on the shipped game, through the built tapfit: each mode plays, records its input,
// and a replay of that record with the same seed gives the same bridge trace to the byte and the same
// saved place. The level and match events of every trace follow the level flow in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/Variant.h"
#include "foundation/json/JsonConvert.h"
#include "support/ShippedAssets.h"
#include "support/TapfitProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// One analytics event of the trace.
struct Analytics {
  std::string name;
  Parameters parameters;

  std::string Get(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
      if (name == key) return value;
    }
    return "";
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : parameters)
      keys.push_back(entry.first);
    return keys;
  }
};

std::vector<Analytics> LevelEvents(const std::string& trace) {
  std::vector<Analytics> events;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const engine::Variant call =
        tapfit::JsonConvert::DeserializeObject(line, tapfit::JSONParser::objectType());
    const auto& object = call.Get<engine::VariantDict>();
    if (object.at("method").Get<std::string>() != "ZnAppsflyerLogRichEvent") continue;
    const auto& args = object.at("args").Get<engine::VariantList>();
    Analytics event{args[0].Get<std::string>(), {}};
    if (event.name.rfind("level_", 0) != 0 && event.name.rfind("match_", 0) != 0) continue;
    const auto& keys = args[2].Get<engine::VariantList>();
    const auto& values = args[3].Get<engine::VariantList>();
    for (std::size_t i = 0; i < keys.size(); ++i)
      event.parameters.emplace_back(keys[i].Get<std::string>(), values[i].Get<std::string>());
    events.push_back(std::move(event));
  }
  return events;
}

// The level flow as the trace must show it: each event with its parameters in their order, an attempt
// opening with match 1, each match finished before the next starts, a failed match closing its attempt
// with a failed level, and a completed level only after its last match.
void ExpectTheLevelFlow(const std::vector<Analytics>& events) {
  const std::regex time("[0-9]{2,}:[0-9]{2}");
  std::string level;
  std::string attempt;
  int match = 0;           // the match in play; 0 between attempts
  bool matchOpen = false;  // started and not finished
  bool failing = false;    // a match failed: the level must fail next
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Analytics& event = events[i];
    SCOPED_TRACE("event " + std::to_string(i) + ": " + event.name);
    if (event.name == "level_start") {
      EXPECT_EQ(event.Keys(), (std::vector<std::string>{"level_number", "attempt"}));
      EXPECT_FALSE(matchOpen || failing);
      // A new attempt of the same level counts on; a new level starts again from 1.
      const bool again = !level.empty() && event.Get("level_number") == level;
      attempt = again ? std::to_string(std::stoi(attempt) + 1) : "1";
      EXPECT_EQ(event.Get("attempt"), attempt);
      level = event.Get("level_number");
      match = 0;
    } else if (event.name == "match_start") {
      EXPECT_EQ(event.Keys(), (std::vector<std::string>{"match_number", "level_number"}));
      EXPECT_FALSE(matchOpen || failing);
      EXPECT_EQ(event.Get("match_number"), std::to_string(++match));
      EXPECT_EQ(event.Get("level_number"), level);
      matchOpen = true;
    } else if (event.name == "match_finish") {
      EXPECT_EQ(event.Keys(), (std::vector<std::string>{"match_number", "time", "status", "level_number"}));
      EXPECT_TRUE(matchOpen);
      EXPECT_EQ(event.Get("match_number"), std::to_string(match));
      EXPECT_TRUE(std::regex_match(event.Get("time"), time)) << event.Get("time");
      EXPECT_EQ(event.Get("level_number"), level);
      failing = event.Get("status") == "fail";
      if (!failing) {
        EXPECT_EQ(event.Get("status"), "complete");
      }
      matchOpen = false;
    } else if (event.name == "level_finish") {
      EXPECT_EQ(event.Keys(), (std::vector<std::string>{"level_number", "time", "status", "attempt"}));
      EXPECT_FALSE(matchOpen);
      EXPECT_EQ(event.Get("level_number"), level);
      EXPECT_TRUE(std::regex_match(event.Get("time"), time)) << event.Get("time");
      EXPECT_EQ(event.Get("status"), failing ? "fail" : "complete");
      EXPECT_EQ(event.Get("attempt"), attempt);
      // After a completed level the next level_start is a fresh level object: attempt 1 again.
      if (!failing) level.clear();
      failing = false;
    }
  }
}

int Count(const std::vector<Analytics>& events, const std::string& name, const std::string& status) {
  int count = 0;
  for (const Analytics& event : events)
    count += event.name == name && event.Get("status") == status;
  return count;
}

// The summary line the run printed after `label`, or empty.
std::string SummaryAfter(const std::string& out, const std::string& label) {
  const std::size_t at = out.find(label + ": ");
  if (at == std::string::npos) return "";
  const std::size_t start = at + label.size() + 2;
  return out.substr(start, out.find('\n', start) - start);
}

struct ModeCase {
  const char* mode;
  int frames;  // enough for the mode to show what it does, and a few seconds in the dev build
  std::function<void(const std::vector<Analytics>&)> expect;
};

void PrintTo(const ModeCase& mode, std::ostream* out) {
  *out << mode.mode;
}

class HeadlessPlayerTest : public ::testing::TestWithParam<ModeCase> {
 protected:
  testsupport::ProcessOutcome Run(const std::string& name, std::vector<std::string> extra) {
    std::vector<std::string> args = {TAPFIT_EXECUTABLE, "--headless",
                                     "--frames",        std::to_string(GetParam().frames),
                                     "--seed",          "7",
                                     "--assets",        testsupport::ShippedAssetsPath(),
                                     "--data-dir",      (folder.Path() / (name + "-data")).string(),
                                     "--bridge-trace",  Trace(name).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::RunProcess(args, folder.Path());
  }
  fs::path Trace(const std::string& name) const { return folder.Path() / (name + "-trace.jsonl"); }
  std::string SavedProgress(const std::string& name) const {
    const engine::PreferenceStore stored(folder.Path() / (name + "-data") / "prefs.sqlite");
    return stored.GetString("LevelsManagerData");
  }

  testsupport::TempFolder folder;
};

TEST_P(HeadlessPlayerTest, ARecordedRunReplaysToTheSameTraceAndSavedPlace) {
  const std::string record = (folder.Path() / "input.jsonl").string();
  const testsupport::ProcessOutcome played =
      Run("played", {"--autoplay", GetParam().mode, "--record", record});
  ASSERT_EQ(played.status, 0) << played.err;
  // The replay records what it feeds: the same events at the same frames.
  const std::string rerecord = (folder.Path() / "replayed-input.jsonl").string();
  const testsupport::ProcessOutcome replayed = Run("replayed", {"--replay", record, "--record", rerecord});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_FALSE(testsupport::ReadFile(record).empty());
  EXPECT_EQ(testsupport::ReadFile(rerecord), testsupport::ReadFile(record));

  const std::string summary = SummaryAfter(played.out, std::string("autoplay ") + GetParam().mode);
  ASSERT_FALSE(summary.empty()) << played.out;
  EXPECT_EQ(SummaryAfter(replayed.out, "replay"), summary) << replayed.out;
  const std::string trace = testsupport::ReadFile(Trace("played"));
  EXPECT_EQ(testsupport::ReadFile(Trace("replayed")), trace);
  EXPECT_FALSE(SavedProgress("played").empty());
  EXPECT_EQ(SavedProgress("replayed"), SavedProgress("played"));
  EXPECT_EQ(played.err.find("[error]"), std::string::npos) << played.err;

  const std::vector<Analytics> events = LevelEvents(trace);
  ExpectTheLevelFlow(events);
  GetParam().expect(events);
}

INSTANTIATE_TEST_SUITE_P(Modes, HeadlessPlayerTest,
                         ::testing::Values(ModeCase{"perfect", 1500,
                                                    [](const std::vector<Analytics>& events) {
                                                      EXPECT_GE(Count(events, "level_finish", "complete"), 1);
                                                      EXPECT_EQ(Count(events, "match_finish", "fail"), 0);
                                                    }},
                                           ModeCase{"miss", 600,
                                                    [](const std::vector<Analytics>& events) {
                                                      EXPECT_GE(Count(events, "level_finish", "fail"), 2);
                                                      EXPECT_EQ(Count(events, "match_finish", "complete"), 0);
                                                      // The lose screen's restart began a new attempt of the
                                                      // same level.
                                                      int restarts = 0;
                                                      for (const Analytics& event : events)
                                                        restarts += event.name == "level_start" &&
                                                                    event.Get("attempt") == "2";
                                                      EXPECT_EQ(restarts, 1);
                                                    }},
                                           ModeCase{"random", 1200,
                                                    [](const std::vector<Analytics>& events) {
                                                      EXPECT_GE(Count(events, "match_finish", "fail") +
                                                                    Count(events, "match_finish", "complete"),
                                                                3);
                                                    }}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                           return std::string(info.param.mode);
                         });

TEST(HeadlessPlayer, AMalformedReplayFileStopsTheRunNamingItsLine) {
  testsupport::TempFolder folder;
  const fs::path record = folder.Write("input.jsonl", R"({"frame":3,"event":"touch_down","code":0,"x":5,"y":5}
{"frame":4,"event":"touch_up","code":0,"x":5
)");
  const testsupport::ProcessOutcome run = testsupport::RunProcess(
      {TAPFIT_EXECUTABLE, "--headless", "--frames", "10", "--assets", testsupport::ShippedAssetsPath(),
       "--data-dir", (folder.Path() / "data").string(), "--replay", record.string()},
      folder.Path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("tapfit: " + record.string() + ":2: not a JSON object"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out.find("tapfit: 10 frames"), std::string::npos) << "the run must not start";
}

}  // namespace
