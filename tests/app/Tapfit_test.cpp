// Runs the built tapfit on a copy of the shipped assets, broken in one way per case, and checks what a
// script sees: the exit status, the lines on stderr and the preferences left on disk.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>

#include <stb/stb_image.h>

#include <csignal>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "support/ShippedAssets.h"
#include "support/TapfitProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Outcome = testsupport::ProcessOutcome;
using testsupport::ReadFile;

// A newline at the end adds no empty last line, and empty text gives an empty list, so callers
// check for that before using front() or back().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Each test drives the real executable as a child process inside its own temporary folder, which
// holds the assets copy, the data folder and the captured output. Spawn starts a run and Finish
// collects it; Start does both for two frames. The output files have fixed names, so a test
// finishes one run before it starts the next.
class TapfitTest : public ::testing::Test {
 protected:
  // The tests damage this copy freely; the shipped folder is only read.
  void SetUp() override { fs::copy(testsupport::ShippedAssetsPath(), assets(), fs::copy_options::recursive); }

  fs::path assets() const { return folder.Path() / "assets"; }

  // A short headless run with the preference store kept in the temporary folder.
  Outcome Start(const std::vector<std::string>& extra = {}) const { return Finish(Spawn(2, extra)); }

  // A headless run of `frames` frames, started; 0 when it could not be.
  pid_t Spawn(int frames, const std::vector<std::string>& extra = {}) const {
    const std::string assetsDir = assets().string();
    const std::string dataDir = (folder.Path() / "data").string();
    std::vector<std::string> args = {TAPFIT_EXECUTABLE, "--headless", "--frames",   std::to_string(frames),
                                     "--assets",        assetsDir,    "--data-dir", dataDir};
    // The extra arguments come last, so a test can end the command line with a flag that has no
    // value.
    args.insert(args.end(), extra.begin(), extra.end());
    const pid_t child = testsupport::SpawnProcess(args, outFile(), errFile());
    // ADD_FAILURE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a pid.
    if (child == 0) ADD_FAILURE() << "could not start " << args.front();
    return child;
  }

  Outcome Finish(pid_t child) const { return testsupport::FinishProcess(child, outFile(), errFile()); }

  // Waits, without sleeping, until `child` has a handler for `signal` in place (its SigCgt mask in
  // /proc says so); false when it ended first.
  static bool WaitUntilCatching(pid_t child, int signal) {
    // The mask counts signals from its lowest bit, signal 1 being bit 0. SIGTERM is 15 on Linux,
    // so its bit is 14, or 0x4000.
    const std::uint64_t bit = std::uint64_t{1} << (signal - 1);
    const std::string status = "/proc/" + std::to_string(child) + "/status";
    for (;;) {
      // The file is opened again on each pass, because the mask has to be read afresh to see a
      // handler installed since the last look.
      std::ifstream in(status);
      for (std::string line; std::getline(in, line);) {
        // substr(7) drops the "SigCgt:" label, and stoull skips the tab after it and reads the
        // rest as hexadecimal.
        if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) & bit)) return true;
      }
      int wait = 0;
      // With WNOHANG the call returns 0 while the child still runs, so the loop goes on. When it
      // returns the child's pid the child has been reaped, and its exit status can no longer be
      // collected by Finish.
      if (waitpid(child, &wait, WNOHANG) == child) return false;
      sched_yield();
    }
  }

  std::string outFile() const { return (folder.Path() / "out.txt").string(); }
  std::string errFile() const { return (folder.Path() / "err.txt").string(); }

  testsupport::TempFolder folder;
};

TEST_F(TapfitTest, TheShippedAssetsStartAndExitCleanly) {
  const Outcome run = Start();
  EXPECT_EQ(run.status, 0) << run.err;
  // The count of 2 is the number of frames Start asks for.
  EXPECT_NE(run.out.find("tapfit: 2 frames, 5 managers"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("start-up stopped"), std::string::npos) << run.err;
}

// A headless run with a screenshot draws offscreen through EGL and keeps running to its last frame.
TEST_F(TapfitTest, AScreenshotOfTheFrameAskedForIsWrittenAsAPng) {
  // Nothing here creates the "shots" folder, so the run has to make it before it can write the
  // picture.
  const fs::path shot = folder.Path() / "shots" / "frame.png";
  // The picture is asked for at frame 10 of 12, so the count of 12 checked below shows that taking
  // it does not end the run early.
  const Outcome run = Finish(Spawn(12, {"--screenshot", shot.string(), "--screenshot-frame", "10"}));
  // Only a failed run that names EGL is skipped; any other failure goes on to the checks and fails
  // there.
  if (run.status != 0 && run.err.find("offscreen OpenGL context through EGL") != std::string::npos)
    GTEST_SKIP() << "EGL cannot start here: " << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("tapfit: 12 frames"), std::string::npos) << run.out;
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four bytes a pixel whatever the file holds, which is what the i * 4
  // indexing below relies on.
  unsigned char* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "no PNG at " << shot;
  std::set<int> colours;
  // Every eleventh pixel is enough, about 47,000 of 518,400. As 540 leaves 1 when divided by 11,
  // the sampled columns shift from row to row and do not form fixed stripes. Red, green and blue
  // are packed into one int, and alpha is left out.
  for (int i = 0; i < width * height; i += 11)
    colours.insert(pixels[i * 4] << 16 | pixels[i * 4 + 1] << 8 | pixels[i * 4 + 2]);
  stbi_image_free(pixels);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  EXPECT_GT(colours.size(), 4u) << "drawn, not one cleared colour";
}

// A screenshot that cannot be taken fails the run at once with one line saying why.
TEST_F(TapfitTest, AScreenshotThatCannotBeTakenExitsWithAnErrorSayingWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* vendors;  // where the GL dispatch looks for EGL drivers; none leaves it alone
    const char* why;
  };
  // The first case asks for frame 20 of a 12-frame run. The second names no frame and points the
  // driver lookup at a file that does not exist, so no EGL context can be made.
  const Case cases[] = {
      {{"--screenshot-frame", "20"}, nullptr, "--screenshot-frame 20 is past the last frame (--frames 12)"},
      {{}, "/nonexistent/egl_vendor.json", "--screenshot needs an offscreen OpenGL context through EGL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> args = {"--screenshot", (folder.Path() / "never.png").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The variable is set in the test's own process for the child to inherit, and removed once the
    // run is over so that later runs do not see it.
    if (c.vendors) setenv("__EGL_VENDOR_LIBRARY_FILENAMES", c.vendors, 1);
    const Outcome run = Finish(Spawn(12, args));
    if (c.vendors) unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("tapfit: ") + c.why), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "never.png"));
  }
}

TEST_F(TapfitTest, TheBridgeTraceIsAppendedToTheFileGiven) {
  // The file already holds a line, so a run that truncated it would lose the text checked as the
  // first line below.
  const fs::path trace = folder.Write("trace.jsonl", "an earlier run\n");
  const Outcome run = Start({"--bridge-trace", trace.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  // The plug-in's classes reached the executable: the eight classes of the contract.
  EXPECT_NE(
      run.err.find("bridge trace: appending to " + trace.string() + " (in-process runtime with 8 classes)"),
      std::string::npos)
      << run.err;
  const std::vector<std::string> lines = Lines(ReadFile(trace));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "an earlier run");
  // The loop starts at 1 to pass over the earlier run's line; what follows must be trace records.
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind(R"({"class":")", 0), 0u) << lines[i];
}

// The start-up ends with session_start; the first level then begins behind the start screen.
TEST_F(TapfitTest, TheTraceFollowsTheCreationSequenceThenTheFirstLevelBegins) {
  const fs::path trace = folder.Path() / "t.jsonl";
  // Two frames would end the run too soon here; 120 leave time for the first level to begin.
  const Outcome run = Finish(Spawn(120, {"--bridge-trace", trace.string(), "--debug"}));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string activity = R"({"class":"com.orvane.ZnActivity.ZnActivity","method":")";
  const std::string appsflyer = R"({"class":"com.orvane.ZnAppsflyerManager.ZnAppsflyerManager","method":")";
  // The whole list is compared, so a call that is missing, added or out of order fails. In the
  // event calls the number after the name is the length of both arrays behind it: 1 for
  // session_start, 2 for level_start and match_start.
  EXPECT_EQ(
      Lines(ReadFile(trace)),
      (std::vector<std::string>{
          activity + R"(ZnActivitySetCallbackChangeVisibleState","args":[{"proxy":1}]})",
          appsflyer + R"(ZnAppsflyerSetUserConsent","args":[true]})",
          appsflyer + R"(ZnAppsflyerInit","args":["***",true]})",
          activity + R"(ZnActivitySetDebugEnable","args":[true]})",
          appsflyer + R"(ZnAppsflyerLogRichEvent","args":["session_start",1,["af_param_1"],[""]]})",
          appsflyer +
              R"(ZnAppsflyerLogRichEvent","args":["level_start",2,["level_number","attempt"],["1","1"]]})",
          appsflyer +
              R"(ZnAppsflyerLogRichEvent","args":["match_start",2,["match_number","level_number"],["1","1"]]})",
      }));
}

TEST_F(TapfitTest, ABridgeTraceThatCannotBeWrittenStopsTheStartUp) {
  // The parent folder does not exist, and unlike the screenshot's folder it is not created, so
  // opening the trace fails.
  const Outcome run = Start({"--bridge-trace", (folder.Path() / "no-such-folder" / "t.jsonl").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("bridge trace: cannot open"), std::string::npos) << run.err;
  // The closing line with the frame count must be absent, which shows that the run never got as
  // far as playing.
  EXPECT_EQ(run.out.find("frames"), std::string::npos) << run.out;
}

TEST_F(TapfitTest, SigtermEndsALongRunCleanlyWithThePreferencesFlushed) {
  // Far more frames than the test could wait for, so that the signal and not the frame limit ends
  // the run.
  const pid_t child = Spawn(100'000'000);
  // Until a handler is in place SIGTERM kills the process outright, with no clean exit and nothing
  // flushed, so the signal must not be sent earlier.
  ASSERT_TRUE(WaitUntilCatching(child, SIGTERM));
  kill(child, SIGTERM);
  const Outcome run = Finish(child);

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(" frames, 5 managers"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("100000000 frames"), std::string::npos) << run.out;
  // What the start-up wrote without flushing reached the disk with the quit.
  const engine::PreferenceStore stored(folder.Path() / "data" / "prefs.sqlite");
  EXPECT_TRUE(stored.HasKey("application_version"));
  EXPECT_TRUE(stored.HasKey("last_background_state_change_time"));
}

TEST_F(TapfitTest, AStoppedStartUpExitsWithAnErrorAndOneLineSayingWhy) {
  struct Case {
    const char* name;
    // A plain function pointer takes lambdas without captures only, so both paths are passed in,
    // though just the symlink case uses `outside`.
    void (*breakAssets)(const fs::path& assets, const fs::path& outside);
  };
  const Case cases[] = {
      {"malformed content storage",
       [](const fs::path& assets, const fs::path&) {
         std::ofstream(assets / "Resources/ContentStorage.asset", std::ios::trunc) << R"({"$type": )";
       }},
      {"empty content storage",
       [](const fs::path& assets, const fs::path&) {
         // Opening with trunc and writing nothing leaves a file of zero bytes, a different case
         // from a missing file.
         std::ofstream(assets / "Resources/ContentStorage.asset", std::ios::trunc);
       }},
      {"missing content storage",
       [](const fs::path& assets, const fs::path&) {
         fs::remove(assets / "Resources/ContentStorage.asset");
       }},
      {"content storage linked from outside",
       [](const fs::path& assets, const fs::path& outside) {
         fs::remove(assets / "Resources/ContentStorage.asset");
         fs::create_symlink(outside, assets / "Resources/ContentStorage.asset");
       }},
      {"bad GUID table",
       [](const fs::path& assets, const fs::path&) {
         // This is valid JSON of the wrong shape, an array. It must end in the same message as the
         // damaged content storage.
         std::ofstream(assets / "StreamingAssets/guids", std::ios::trunc) << "[1, 2, 3]";
       }},
  };
  // The text is a marker: if the linked file were read and quoted in an error, "topsecret" would
  // turn up on stderr.
  const fs::path outside = folder.Write("outside.txt", "topsecret words");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from whole assets, or the damage of the one before would still be there.
    // The old copy is removed first because a recursive copy without an overwrite option fails on
    // files that exist.
    fs::remove_all(assets());
    fs::copy(testsupport::ShippedAssetsPath(), assets(), fs::copy_options::recursive);
    c.breakAssets(assets(), outside);

    const Outcome run = Start();
    EXPECT_EQ(run.status, 1) << run.err;
    // Other lines on stderr are allowed, but exactly one may give the reason. Comparing with a
    // list of one catches both none and a second.
    std::vector<std::string> reasons;
    for (const std::string& line : Lines(run.err))
      if (line.rfind("tapfit: start-up stopped: ", 0) == 0) reasons.push_back(line);
    EXPECT_EQ(reasons,
              std::vector<std::string>{
                  "tapfit: start-up stopped: manager GuiManager has no template in the content storage"})
        << run.err;
    EXPECT_EQ(run.err.find("topsecret"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("frames"), std::string::npos) << run.out;
  }
}

// The content check an author runs: the problems on stdout, one a line, then a summary; the status says
// whether there was any. Nothing is played.
TEST_F(TapfitTest, CheckAssetsPrintsOneLinePerProblemAndItsStatusSaysWhetherThereWasAny) {
  // No folder follows the flag here, so the one given with --assets is checked; the second run
  // below names it after the flag.
  const Outcome clean = Start({"--check-assets"});
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  const std::vector<std::string> summary = Lines(clean.out);
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary.back().find("check-assets: " + assets().string() + ": "), 0u) << clean.out;
  EXPECT_NE(summary.back().find(" 9 levels, "), std::string::npos) << clean.out;
  // The leading comma matters: without it "10 problems" would match as well.
  EXPECT_NE(summary.back().find(", 0 problems"), std::string::npos) << clean.out;
  EXPECT_EQ(clean.out.find("tapfit: "), std::string::npos) << "nothing is played";
  EXPECT_TRUE(clean.err.empty()) << clean.err;

  const fs::path level = assets() / "Resources/Levels/Level2.prefab";
  std::string text = ReadFile(level);
  const std::string key = R"("movingObject": {"$ref": "Bottom/Key"})";
  // Without this check a changed level file would make replace throw on npos, and the test would
  // not say why.
  ASSERT_NE(text.find(key), std::string::npos);
  // The level was read into `text` beforehand, so truncating the file here loses nothing.
  std::ofstream(level, std::ios::trunc)
      << text.replace(text.find(key), key.size(), R"("movingObject": null)");
  const Outcome broken = Start({"--check-assets", assets().string()});
  EXPECT_EQ(broken.status, 1) << broken.out << broken.err;
  const std::vector<std::string> lines = Lines(broken.out);
  ASSERT_FALSE(lines.empty());
  // A problem line names the file, then the object, then the component and its field, then what is
  // wrong.
  EXPECT_EQ(lines.front(), level.generic_string() +
                               ": Bottom: MovableObject.movingObject: none; there is no key object to stop");
  EXPECT_NE(lines.back().find(", 1 problem"), std::string::npos) << broken.out;
}

}  // namespace
