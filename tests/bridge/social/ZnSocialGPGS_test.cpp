// The play-games service through the bridge, against a recording runtime: the calls it makes, and what
// the plug-in's JSON answers (well-formed, missing, extra and malformed members) turn into.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/social/ZnAchievementGPGS.h"
#include "bridge/social/ZnLeaderboardGPGS.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "bridge/social/ZnNativeRecords.h"
#include "bridge/social/ZnScoreGPGS.h"
#include "bridge/social/ZnSocialGPGS.h"
#include "engine/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/java/JavaProxy.h"
#include "engine/social/Social.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaValue;
using tapfit::ZnAchievementGPGS;
using tapfit::ZnLeaderboardGPGS;
using tapfit::ZnLeaderboardType;
using tapfit::ZnLocalUserGPGS;
using tapfit::ZnSocialGPGS;

// Calls back the proxy that `args[position]` holds, as the plug-in would.
void Reply(const JavaArgs& args, std::size_t position, const JavaArgs& values) {
  // The kinds run in step with the values. One without a kind of its own, such as the null JSON
  // text some rows send, is passed as String, since the JSON callbacks take text.
  std::vector<JavaKind> kinds;
  for (const JavaValue& value : values)
    kinds.push_back(value.Kind().value_or(JavaKind::String));
  // The checked at() makes a wrong position throw here instead of reading past the arguments.
  args.at(position).AsProxy()->Invoke("OnCallback", kinds, values);
}

// Each test gets its own settings folder and its own recording runtime, so the call list starts
// empty and counts from zero. Tests drive both sides: they call the service, find the recorded
// call, then answer its proxy with Reply.
class SocialTest : public testsupport::EngineTest {
 protected:
  // Writes a settings asset under assets/Resources and points the data path at that assets folder.
  // Call it before Activate, which passes the id on to the plug-in's init.
  void UseWebClientId(const std::string& id) {
    // The id is pasted into the JSON as it is, so it must hold no quote or backslash.
    folder.Write("assets/Resources/ZnGPGSSettings.asset",
                 R"({"$type": "tapfit::ZnGPGSSettings", "appId": "app", "webClientId": ")" + id + R"("})");
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  }

  // Loads scores and answers with `json`; what the callback got.
  std::optional<engine::ScoreList> LoadScoresAnswered(ZnLeaderboardType type, const JavaValue& json) {
    // Two layers of optional: the outer one stays empty if the callback never ran, the inner one
    // is empty if it ran and got no list. Tests of failed answers need to tell these apart.
    std::optional<engine::ScoreList> got;
    ZnSocialGPGS::Instance().LoadScores("board", type, engine::TimeScope::AllTime, 10,
                                        [&](const engine::ScoreList& scores) { got = scores; });
    // Argument 4 is the callback's proxy, after the board id, the kind, the period and the row
    // count. The callback writes to a local by reference, so the answer has to come before the
    // return.
    Reply(java->Last("ZnSocialGPGSLoadScores")->args, 4, {json});
    return got;
  }

  testsupport::TempFolder folder;
  testsupport::RecordingJavaRuntime::Scope java;
};

// An empty web client id must reach the plug-in as null, not as empty text, and must also stop
// GetServerAuthCode from asking for a code.
TEST_F(SocialTest, ActivateMakesTheServiceActiveAndPassesTheWebClientIdOrNull) {
  EXPECT_FALSE(engine::Social::localUser().authenticated());  // the default: nobody signed in
  // Starts as true so that the false below can only come from the callback.
  bool answered = true;
  engine::Social::localUser().Authenticate([&](bool ok) { answered = ok; });
  EXPECT_FALSE(answered);
  // No web client id yet: no code, and the plug-in is not asked.
  EXPECT_EQ(ZnSocialGPGS::Instance().GetServerAuthCode(), "");
  EXPECT_TRUE(java->Calls().empty());

  UseWebClientId("");
  ZnSocialGPGS::Activate();
  EXPECT_TRUE(engine::Social::IsActive(ZnSocialGPGS::Instance()));
  EXPECT_EQ(java->Last("ZnSocialGPGSInit")->args, (JavaArgs{nullptr}));
  EXPECT_EQ(ZnSocialGPGS::Instance().GetServerAuthCode(), "");
  // Init is the single call, so the code request just above was answered without the plug-in.
  EXPECT_EQ(java->Calls().size(), 1u);
}

// The counterpart with an id set: it is handed to init unchanged, and the code is whatever the
// plug-in returns.
TEST_F(SocialTest, AWebClientIdAsksForTheServerCode) {
  UseWebClientId("web-1");
  java->Answer("ZnSocialGPGSGetServerAuthCode", JavaValue("code-7"));
  ZnSocialGPGS::Activate();
  EXPECT_EQ(java->Last("ZnSocialGPGSInit")->args, (JavaArgs{"web-1"}));
  EXPECT_EQ(ZnSocialGPGS::Instance().GetServerAuthCode(), "code-7");
}

// The answers gather in one list in order: false at once for 99.9 percent, true from the unlock
// reply, false from the score reply. That order shows that each reply reached the callback of its
// own request.
TEST_F(SocialTest, OnlyFullProgressUnlocksAndAnswersComeBackThroughTheProxy) {
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  ZnSocialGPGS::Instance().ReportProgress("first_win", 99.9, record);
  // Progress below 100 is refused on the spot: the callback gets false and no call goes out.
  EXPECT_TRUE(java->Calls().empty());
  ZnSocialGPGS::Instance().ReportProgress("first_win", 100.0, record);
  ASSERT_EQ(java->Methods(), (std::vector<std::string>{"ZnSocialGPGSUnlockAchievement"}));
  EXPECT_EQ(java->Calls()[0].args[0], JavaValue("first_win"));
  Reply(java->Calls()[0].args, 1, {true});

  // 2^40 does not fit in 32 bits, so a score narrowed on its way to the plug-in would fail the
  // next check.
  ZnSocialGPGS::Instance().ReportScore(std::int64_t{1} << 40, "best", record);
  EXPECT_EQ(java->Last("ZnSocialGPGSSubmitScore")->args[0], JavaValue(std::int64_t{1} << 40));
  Reply(java->Last("ZnSocialGPGSSubmitScore")->args, 2, {false});
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));

  // Steps are not offered, and an incremental achievement cannot report.
  ZnSocialGPGS::Instance().IncrementAchievement("steps", 2, record);
  // Still three answers: the increment request does not call its callback, not even with false.
  EXPECT_EQ(answers.size(), 3u);
  tapfit::ZnNativeAchievement incremental;
  incremental.type = tapfit::ZnAchievementType::Incremental;
  EXPECT_THROW(ZnAchievementGPGS(incremental).ReportProgress(record), engine::NotImplementedError);
}

// Without a callback nobody could receive the answer, so no question is sent. With one, the scope
// is translated to the number the plug-in expects.
TEST_F(SocialTest, LoadScoresSendsTheNativePeriodAndNothingWithoutACallback) {
  ZnSocialGPGS::Instance().LoadScores("board", ZnLeaderboardType::Top, engine::TimeScope::Today, 5, nullptr);
  ZnSocialGPGS::Instance().LoadAchievements(nullptr);
  EXPECT_TRUE(java->Calls().empty());

  // The last row casts a number outside the listed scopes and expects the same 2 as AllTime, so an
  // unknown scope falls back to the widest period.
  const std::pair<engine::TimeScope, std::int32_t> periods[] = {
      {engine::TimeScope::Today, 0},
      {engine::TimeScope::Week, 1},
      {engine::TimeScope::AllTime, 2},
      {static_cast<engine::TimeScope>(9), 2},
  };
  for (const auto& [scope, native] : periods) {
    ZnSocialGPGS::Instance().LoadScores("board", ZnLeaderboardType::Centered, scope, 5,
                                        [](const engine::ScoreList&) {});
    const JavaArgs& args = java->Calls().back().args;
    // The first four arguments are compared and the proxy in the fifth is left out. Centered goes
    // out as 1; the short form below sends Top as 2.
    EXPECT_EQ((JavaArgs{args[0], args[1], args[2], args[3]}), (JavaArgs{"board", 1, native, 5}));
  }
  // The short form takes the configured kind, period and rows.
  ZnSocialGPGS::Instance().SetLeaderboardConfig({ZnLeaderboardType::Top, engine::TimeScope::Week, 7});
  ZnSocialGPGS::Instance().LoadScores("b2", [](const engine::ScoreList&) {});
  const JavaArgs& args = java->Calls().back().args;
  EXPECT_EQ((JavaArgs{args[0], args[1], args[2], args[3]}), (JavaArgs{"b2", 2, 1, 7}));
}

// Null or empty text means no answer and gives no list. Text that is malformed or of the wrong
// shape gives an empty list. Callers can tell the two apart, and neither case may throw out of the
// callback.
TEST_F(SocialTest, ScoreAnswersBecomeScoresOrNoneAndNeverThrow) {
  // The rank is 2^32 + 5 and the timestamp is one day in milliseconds, chosen for the checks on
  // the fields below. The extra member has to be ignored.
  const std::string one =
      R"({"score":120,"timestampMillis":86400000,"displayScore":"120 pts","playerId":"p1","rank":4294967301,"extra":[1,{}]})";
  struct Case {
    const char* name;
    ZnLeaderboardType type;
    JavaValue json;
    std::optional<std::size_t> count;  // none: the callback got none
  };
  // The expected shape depends on the kind: Top and Centered read an array, CurrentPlayer a single
  // object. The same record therefore counts as 1 for the player but 0 when it stands where a page
  // belongs.
  const Case cases[] = {
      {"null text", ZnLeaderboardType::Top, JavaValue(), std::nullopt},
      {"empty text", ZnLeaderboardType::Top, JavaValue(""), std::nullopt},
      {"empty array", ZnLeaderboardType::Top, JavaValue("[]"), 0},
      {"a page", ZnLeaderboardType::Top, JavaValue("[" + one + R"(,{"score":3}])"), 2},
      {"an object for a page", ZnLeaderboardType::Centered, JavaValue(one), 0},
      {"malformed page", ZnLeaderboardType::Top, JavaValue(R"([{"score":1,)"), 0},
      {"not JSON", ZnLeaderboardType::Top, JavaValue("<html>"), 0},
      {"the player's own", ZnLeaderboardType::CurrentPlayer, JavaValue(one), 1},
      {"an array for the player", ZnLeaderboardType::CurrentPlayer, JavaValue("[" + one + "]"), 0},
      {"a number for the player", ZnLeaderboardType::CurrentPlayer, JavaValue("42"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<engine::ScoreList> got = LoadScoresAnswered(c.type, c.json);
    ASSERT_TRUE(got.has_value());  // the callback ran
    // Compares whether there is a list at all before its size, so an empty list cannot pass for
    // none.
    ASSERT_EQ(got->has_value(), c.count.has_value());
    if (c.count) {
      EXPECT_EQ((*got)->size(), *c.count);
    }
  }

  // The fields, with the rank narrowed to 32 bits and a missing member left at its default.
  const engine::ScoreList page =
      *LoadScoresAnswered(ZnLeaderboardType::Top, JavaValue("[" + one + R"(,{"score":3}])"));
  const engine::IScore& first = *page->at(0);
  EXPECT_EQ(first.leaderboardID(), "board");
  EXPECT_EQ(first.value(), 120);
  EXPECT_EQ(first.formattedValue(), "120 pts");
  EXPECT_EQ(first.userID(), "p1");
  // 4294967301 - 4294967296 = 5: the upper half of the 64-bit rank is dropped.
  EXPECT_EQ(first.rank(), 5);
  // 86,400,000 ms is exactly 24 hours after the epoch, so midnight UTC on 2 January 1970.
  EXPECT_EQ(first.date(), engine::DateTime(1970, 1, 2, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(page->at(1)->value(), 3);
  EXPECT_EQ(page->at(1)->userID(), "");
  // A missing timestamp counts as 0, which is the epoch itself.
  EXPECT_EQ(page->at(1)->date(), engine::DateTime::UnixEpoch());
}

// Achievements are stricter than scores: malformed text or a wrong shape gives no list here, where
// scores give an empty one.
TEST_F(SocialTest, AchievementAnswersBecomeAchievementsOrNone) {
  // Asks, answers at once and removes the outer optional, after checking that the callback ran.
  // What is left tells no list from an empty one.
  auto load = [&](const JavaValue& json) {
    std::optional<engine::AchievementList> got;
    ZnSocialGPGS::Instance().LoadAchievements([&](const engine::AchievementList& list) { got = list; });
    Reply(java->Last("ZnSocialGPGSLoadAchievements")->args, 0, {json});
    EXPECT_TRUE(got.has_value());
    return got.value_or(std::nullopt);
  };
  // The last text is well-formed JSON with a state name that does not exist. One such entry
  // discards the whole list.
  for (const char* broken : {"", "{}", "[{\"id\":", "nope", R"([{"id":"a","state":"Exploded"}])"}) {
    SCOPED_TRACE(broken);
    EXPECT_FALSE(load(JavaValue(broken)).has_value());
  }
  EXPECT_FALSE(load(JavaValue()).has_value());
  EXPECT_EQ(load(JavaValue("[]"))->size(), 0u);

  // Four entries cover the percentage rules: steps done over total, a total of zero, and the
  // states 0 and 2 without steps. The xpValue is 2^32 + 10, and a member with an unknown name is
  // mixed in.
  const engine::AchievementList list = load(JavaValue(
      R"([{"id":"steps","name":"Walker","description":"Walk","xpValue":4294967306,"state":1,"type":1,)"
      R"("lastUpdatedTimestamp":1000,"currentSteps":3,"totalSteps":4,"unknown":true},)"
      R"({"id":"none","type":1,"currentSteps":3,"totalSteps":0},)"
      R"({"id":"won","state":0},{"id":"later","state":2}])"));
  ASSERT_EQ(list->size(), 4u);
  // The cast to the concrete type gives access to IsIncremental; on a reference it throws if the
  // entry is of another type.
  const auto& steps = dynamic_cast<const ZnAchievementGPGS&>(*list->at(0));
  // 3 of 4 steps make 75 percent, and state 1 does not count as completed.
  EXPECT_DOUBLE_EQ(steps.percentCompleted(), 75.0);
  EXPECT_TRUE(steps.IsIncremental());
  EXPECT_EQ(steps.title(), "Walker");
  EXPECT_EQ(steps.achievedDescription(), "Walk");
  EXPECT_EQ(steps.unachievedDescription(), "Walk");
  // 4294967306 - 4294967296 = 10: points are narrowed to 32 bits, as the rank of a score is.
  EXPECT_EQ(steps.points(), 10);
  EXPECT_EQ(steps.lastReportedDate(), engine::DateTime::UnixEpoch().AddSeconds(1));
  EXPECT_FALSE(steps.completed());
  // With a total of 0 steps the result is 0 percent, not a division by zero.
  EXPECT_DOUBLE_EQ(list->at(1)->percentCompleted(), 0.0);
  EXPECT_DOUBLE_EQ(list->at(2)->percentCompleted(), 100.0);
  EXPECT_TRUE(list->at(2)->completed());
  EXPECT_DOUBLE_EQ(list->at(3)->percentCompleted(), 0.0);
  EXPECT_TRUE(list->at(3)->hidden());

  // Descriptions come from the same question.
  std::optional<engine::AchievementDescriptionList> descriptions;
  ZnSocialGPGS::Instance().LoadAchievementDescriptions(
      [&](const engine::AchievementDescriptionList& got) { descriptions = got; });
  Reply(java->Last("ZnSocialGPGSLoadAchievements")->args, 0, {JavaValue(R"([{"id":"won","name":"Won"}])")});
  // Both layers are checked, the callback having run and the list being there, before the double
  // dereference below.
  ASSERT_TRUE(descriptions && *descriptions);
  EXPECT_EQ((**descriptions)[0]->title(), "Won");
}

// A board asks up to two questions in a row: its page, then the local player's score. The second
// is sent only after a page with scores on a board that is not the player's own. If it brings
// nothing, the load reports false although the page stays.
TEST_F(SocialTest, ABoardLoadsItsPageThenTheLocalPlayersScore) {
  const char* page = R"([{"score":9,"playerId":"a"},{"score":5,"playerId":"me"}])";
  struct Case {
    const char* name;
    ZnLeaderboardType type;
    JavaValue pageAnswer;
    std::optional<JavaValue> ownAnswer;  // none: no second question expected
    bool result;
    std::size_t scores;
    bool hasOwn;
  };
  const Case cases[] = {
      {"top with own", ZnLeaderboardType::Top, JavaValue(page), JavaValue(R"({"score":5,"playerId":"me"})"),
       true, 2, true},
      {"centered without own", ZnLeaderboardType::Centered, JavaValue(page), JavaValue(""), false, 2, false},
      {"the player's board", ZnLeaderboardType::CurrentPlayer, JavaValue(R"({"score":5})"), std::nullopt,
       true, 1, false},
      {"nothing", ZnLeaderboardType::Top, JavaValue("[]"), std::nullopt, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the earlier row's calls, so indexes 0 and 1 below are this board's questions.
    java->Clear();
    ZnLeaderboardGPGS board(c.type, engine::TimeScope::Week);
    board.SetId("board");
    std::optional<bool> result;
    board.LoadScores([&](bool ok) { result = ok; });
    EXPECT_TRUE(board.loading());
    // Copied on purpose: answering the first question makes the board record a second call, which
    // may move the stored calls while these arguments are in use.
    const JavaArgs first = java->Calls().at(0).args;
    // Week goes out as 1, and 25 is the board's default row count.
    EXPECT_EQ((JavaArgs{first[1], first[2], first[3]}), (JavaArgs{static_cast<std::int32_t>(c.type), 1, 25}));
    Reply(first, 4, {c.pageAnswer});
    if (c.ownAnswer) {
      ASSERT_EQ(java->Calls().size(), 2u);
      const JavaArgs second = java->Calls()[1].args;
      EXPECT_EQ((JavaArgs{second[1], second[3]}), (JavaArgs{0, -1}));  // the player's own, no row count
      Reply(second, 4, {*c.ownAnswer});
    }
    EXPECT_EQ(java->Calls().size(), c.ownAnswer ? 2u : 1u);
    // An optional that was never set equals neither true nor false, so this also proves that the
    // callback ran.
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(board.loading());
    EXPECT_EQ(board.scores().size(), c.scores);
    EXPECT_EQ(board.localUserScore() != nullptr, c.hasOwn);
  }
}

// Two rules on late or failed answers: an answer without scores leaves the earlier page in place,
// and an answer for a destroyed board must neither touch it nor run its callback.
TEST_F(SocialTest, AFailedLoadKeepsThePageAndABoardGoneBeforeTheAnswerIsLeftAlone) {
  ZnLeaderboardGPGS board(ZnLeaderboardType::CurrentPlayer, engine::TimeScope::AllTime);
  // Unlike the service's own LoadScores, a board without a callback still sends the question,
  // because it keeps the scores itself.
  board.LoadScores(nullptr);
  Reply(java->Last("ZnSocialGPGSLoadScores")->args, 4, {JavaValue(R"({"score":5})")});
  ASSERT_EQ(board.scores().size(), 1u);
  board.LoadScores(nullptr);
  Reply(java->Last("ZnSocialGPGSLoadScores")->args, 4, {JavaValue("")});
  EXPECT_EQ(board.scores().size(), 1u);

  bool called = false;
  auto gone = std::make_unique<ZnLeaderboardGPGS>();
  gone->LoadScores([&](bool) { called = true; });
  // Taken before the board is destroyed, so the plug-in's late answer can still be delivered.
  const JavaArgs args = java->Last("ZnSocialGPGSLoadScores")->args;
  gone.reset();
  Reply(args, 4, {JavaValue(R"({"score":5})")});
  EXPECT_FALSE(called);
}

// The rows share one user and depend on their order: the last one expects the id and name that the
// row before it signed in with.
TEST_F(SocialTest, SignInReadsThePlayerOnlyOnSuccessAndToleratesABrokenPlayer) {
  ZnLocalUserGPGS& user = ZnLocalUserGPGS::Instance();
  struct Case {
    const char* name;
    bool success;
    const char* player;
    const char* id;
    const char* userName;
  };
  const Case cases[] = {
      {"failed", false, R"({"id":"x","displayName":"X"})", "", ""},
      {"broken player", true, R"({"id":)", "", ""},
      {"signed in", true, R"({"id":"g1","name":"n","displayName":"Gamer","more":1})", "g1", "Gamer"},
      {"empty player keeps the last", true, "", "g1", "Gamer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    java->Clear();
    // The failed row also gets a readable player, so its empty id shows that the player was not
    // read, not that there was none.
    java->Answer("ZnLocalUserGPGSGetCurrentPlayerJSON", JavaValue(c.player));
    std::optional<bool> result;
    user.Authenticate([&](bool ok) { result = ok; });
    Reply(java->Calls().at(0).args, 0, {c.success});
    EXPECT_EQ(result, c.success);
    EXPECT_EQ(java->Last("ZnLocalUserGPGSGetCurrentPlayerJSON") != nullptr, c.success);
    EXPECT_EQ(user.id(), c.id);
    EXPECT_EQ(user.userName(), c.userName);
    // The state is Online in each row, after a failed sign-in too, so it does not tell whether
    // anybody is signed in.
    EXPECT_EQ(user.state(), engine::UserState::Online);
  }
}

// Members that are not offered fail in two ways: some throw NotImplementedError, others return
// without calling their callback. Callers of the second group must not wait for an answer.
TEST_F(SocialTest, TheMembersNotOfferedThrowAndTheUsersOperationsDoNothing) {
  ZnLeaderboardGPGS board;
  EXPECT_EQ(board.title(), "Default");
  EXPECT_EQ(board.maxRange(), 25u);
  EXPECT_THROW(board.range(), engine::NotImplementedError);
  EXPECT_THROW(board.SetRange({}), engine::NotImplementedError);
  EXPECT_THROW(board.userScope(), engine::NotImplementedError);
  EXPECT_THROW(board.SetUserFilter({}), engine::NotImplementedError);
  ZnLocalUserGPGS& user = ZnLocalUserGPGS::Instance();
  EXPECT_THROW(user.friends(), engine::NotImplementedError);
  EXPECT_THROW(user.LoadFriends(nullptr), engine::NotImplementedError);
  // The typed empty delegate selects the overload whose callback also takes a string.
  EXPECT_THROW(user.Authenticate(engine::Delegate<void(bool, const std::string&)>()),
               engine::NotImplementedError);

  ZnSocialGPGS& social = ZnSocialGPGS::Instance();
  // The callbacks fail the test if they run, and the empty call list shows that the plug-in was
  // not asked either.
  social.Authenticate(user, [](bool) { ADD_FAILURE(); });
  social.LoadUsers({"a"}, [](const engine::UserProfileList&) { ADD_FAILURE(); });
  EXPECT_TRUE(java->Calls().empty());
  // The configuration also sets the kind and period of boards created afterwards.
  social.SetLeaderboardConfig({ZnLeaderboardType::Top, engine::TimeScope::Today, 3});
  auto created = std::dynamic_pointer_cast<ZnLeaderboardGPGS>(social.CreateLeaderboard());
  EXPECT_EQ(created->LeaderboardType(), ZnLeaderboardType::Top);
  EXPECT_EQ(created->timeScope(), engine::TimeScope::Today);
}

// The exact text is checked, separators included. The achievement uses "id=a" without spaces, the
// other two records " = ".
TEST(ZnNativeRecords, TextForms) {
  tapfit::ZnNativeScore score{7, 1000, "7", "p", 2};
  EXPECT_EQ(score.ToString(),
            "[ZnNativeScore] score = 7, timestampMillis = 1000, displayScore = 7, playerId = p, rank = 2");
  tapfit::ZnNativeUserProfile player{"i", "n", "d", "t", "u1", "u2"};
  EXPECT_EQ(player.ToString(),
            "[ZnNativeUserProfile] id = i, name = n, displayName = d, title = t, iconImageUrl = u1, "
            "hiResImageUrl = u2");
  tapfit::ZnNativeAchievement achievement;
  achievement.id = "a";
  achievement.state = tapfit::ZnAchievementState::Hidden;
  achievement.type = tapfit::ZnAchievementType::Incremental;
  achievement.currentSteps = 1;
  achievement.totalSteps = 3;
  // Members left unset print as empty text or 0, the enums by name and the two step counts as one
  // fraction.
  EXPECT_EQ(achievement.ToString(),
            "[ZnNativeAchievement] id=a, name=, desc=, xpValue=0, state=Hidden, type=Incremental, "
            "lastUpdatedTimestamp=0, steps=1/3, revealedImageUri=, unlockedImageUri=");
}

}  // namespace
