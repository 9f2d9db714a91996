/*
 * Checks that a termination signal turns into an ordinary application quit at the end of the next
 * frame, that the quit is delivered once whoever asks, and that the signal handlers are put back.
 * A probe behaviour writes its calls to a shared journal. The fixture runs one frame and then
 * empties the journal, so a test sees just the lines its own steps cause.
 */
#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

namespace {

// The list lives as long as the process, so lines carry over from test to test until the fixture
// clears them.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes its frame and quit calls to the journal.
class QuitProbe final : public engine::Behaviour {
 protected:
  void Update() override { Journal().push_back("update"); }
  void OnApplicationQuit() override {
    Journal().push_back(engine::Application::IsQuitRequested() ? "quit" : "quit, not requested");
  }

  REFLECT_DERIVED(QuitProbe, engine::Behaviour)
};

class QuitSignalsTest : public testsupport::EngineTest {
 protected:
  QuitSignalsTest() {
    Journal().clear();
    engine::GameObject::Create("Probe")->AddComponent<QuitProbe>();
    Step();
    // Drops the "update" line of the frame that has just brought the probe to life.
    Journal().clear();
  }
};

using Lines = std::vector<std::string>;

class ASignal : public QuitSignalsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ASignal, OnlyMarksTheQuitWhichRunsAtTheEndOfTheNextFrame) {
  engine::QuitSignals quitSignals;
  std::raise(GetParam());
  // Still running, and nothing ran inside the handler.
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Journal(), Lines{});

  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Engine().GetApplication().ExitCode(), 0);
  EXPECT_EQ(Journal(), (Lines{"update", "quit"}));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "Quit signal received"));
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, ASignal, ::testing::Values(SIGTERM, SIGINT));

TEST_F(QuitSignalsTest, TheApplicationQuitsOnceWhoeverAsks) {
  engine::Application::Quit(3);
  EXPECT_EQ(Journal(), Lines{});
  Step();
  // The quit has already run in the frame above, so this direct call must add no second "quit"
  // line.
  Engine().SendApplicationQuit();
  {
    engine::QuitSignals quitSignals;
    std::raise(SIGTERM);
    Step();
  }
  EXPECT_EQ(Journal(), (Lines{"update", "quit", "update"}));
  EXPECT_EQ(Engine().GetApplication().ExitCode(), 3);  // the first request's code
}

TEST_F(QuitSignalsTest, TheHandlersFoundBeforeComeBackAndAnEarlierSignalIsForgotten) {
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  {
    engine::QuitSignals first;
    // No frame runs before `first` is destroyed, so the mark is still pending and has to go with
    // it; otherwise the Step below would quit.
    std::raise(SIGTERM);
  }
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);

  engine::QuitSignals second;
  Step();
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
