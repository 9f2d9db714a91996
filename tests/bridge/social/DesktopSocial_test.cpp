// The desktop plug-in's local player through the play-games service: scores and achievements kept in
// the data folder, so a board loaded later, also in another run, shows what was submitted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bridge/social/ZnLeaderboardGPGS.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "bridge/social/ZnSocialGPGS.h"
#include "engine/java/desktop/DesktopSocial.h"
#include "engine/log/LogEntry.h"
#include "engine/social/Social.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using tapfit::ZnLeaderboardGPGS;
using tapfit::ZnLeaderboardType;
using tapfit::ZnSocialGPGS;

// Switches the local player on for a temporary folder. The destructor body runs before the folder
// member is destroyed, so the player is stopped while its files still exist.
class DesktopSocialTest : public testsupport::EngineTest {
 protected:
  DesktopSocialTest() { engine::DesktopSocial::UseLocalPlayer(folder.Path()); }
  ~DesktopSocialTest() override { engine::DesktopSocial::StopLocalPlayer(); }

  // Relies on the callback running before Authenticate returns, since it writes to a local
  // variable. A callback that has not run counts as a failure.
  bool SignIn() {
    std::optional<bool> result;
    tapfit::ZnLocalUserGPGS::Instance().Authenticate([&](bool ok) { result = ok; });
    return result.value_or(false);
  }
  bool Report(std::int64_t score, const std::string& board) {
    std::optional<bool> result;
    ZnSocialGPGS::Instance().ReportScore(score, board, [&](bool ok) { result = ok; });
    return result.value_or(false);
  }

  testsupport::TempFolder folder;
};

TEST_F(DesktopSocialTest, ScoresNeedASignInAndTheBoardKeepsTheBest) {
  EXPECT_FALSE(Report(10, "best"));  // not signed in
  ASSERT_TRUE(SignIn());
  EXPECT_EQ(tapfit::ZnLocalUserGPGS::Instance().id(), "local-" + engine::DesktopSocial::PlayerName());
  EXPECT_TRUE(ZnSocialGPGS::Instance().HasPermission(tapfit::ZnGooglePermission::GamesLite));
  // The best score comes first, so 10 and 20 are accepted as reports but must not replace the 30.
  for (std::int64_t score : {30, 10, 20})
    EXPECT_TRUE(Report(score, "best"));

  ZnLeaderboardGPGS top(ZnLeaderboardType::Top, engine::TimeScope::AllTime);
  top.SetId("best");
  std::optional<bool> loaded;
  top.LoadScores([&](bool ok) { loaded = ok; });
  EXPECT_EQ(loaded, true);
  // Three reports by one player make one entry, not three.
  ASSERT_EQ(top.scores().size(), 1u);
  EXPECT_EQ(top.scores()[0]->value(), 30);
  EXPECT_EQ(top.scores()[0]->rank(), 1);
  ASSERT_NE(top.localUserScore(), nullptr);
  EXPECT_EQ(top.localUserScore()->userID(), tapfit::ZnLocalUserGPGS::Instance().id());

  // Another board has nothing; the platform's screen lists what was kept.
  ZnLeaderboardGPGS other(ZnLeaderboardType::Top, engine::TimeScope::Today);
  other.SetId("other");
  other.LoadScores([&](bool ok) { loaded = ok; });
  // The variable still held true from the first board, so false shows that the callback ran. A
  // board without scores is reported as not loaded.
  EXPECT_EQ(loaded, false);
  // The desktop plug-in shows the board as log lines, each with rank, player and score.
  ZnSocialGPGS::Instance().ShowLeaderboardUI();
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info,
                                 "leaderboard \"best\": 1. " + engine::DesktopSocial::PlayerName() + " 30"));
}

TEST_F(DesktopSocialTest, AchievementsUnlockedAreLoadedAsUnlocked) {
  ASSERT_TRUE(SignIn());
  std::optional<bool> unlocked;
  ZnSocialGPGS::Instance().ReportProgress("first_win", 100.0, [&](bool ok) { unlocked = ok; });
  EXPECT_EQ(unlocked, true);
  std::optional<engine::AchievementList> list;
  ZnSocialGPGS::Instance().LoadAchievements([&](const engine::AchievementList& got) { list = got; });
  // The outer optional tells whether the callback ran, the inner value whether it brought a list;
  // both are needed before the list is read.
  ASSERT_TRUE(list && *list);
  ASSERT_EQ((*list)->size(), 1u);
  EXPECT_EQ((**list)[0]->id(), "first_win");
  EXPECT_TRUE((**list)[0]->completed());
  EXPECT_DOUBLE_EQ((**list)[0]->percentCompleted(), 100.0);
}

TEST_F(DesktopSocialTest, AnUnreadableScoresFileIsMovedAsideNotOverwritten) {
  // JSON that breaks off after a key, written before the sign-in so that the plug-in meets it when
  // it reads its scores.
  folder.Write(engine::DesktopSocial::kScoresFile, "{\"leaderboards\":");
  ASSERT_TRUE(SignIn());
  // The report succeeds all the same, as the plug-in goes on with new scores.
  EXPECT_TRUE(Report(5, "best"));
  std::ifstream aside(folder.Path() / (std::string(engine::DesktopSocial::kScoresFile) + ".unreadable"));
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  // The moved file must hold the old text unchanged, so that nothing in it is lost to the new
  // scores.
  EXPECT_EQ(kept, "{\"leaderboards\":");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "does not read"));
}

TEST_F(DesktopSocialTest, SignOutEndsTheSession) {
  ASSERT_TRUE(SignIn());
  ZnSocialGPGS::Instance().SignOut();
  EXPECT_FALSE(tapfit::ZnLocalUserGPGS::Instance().authenticated());
  // A report after signing out fails just as one before signing in does.
  EXPECT_FALSE(Report(1, "best"));
}

}  // namespace
