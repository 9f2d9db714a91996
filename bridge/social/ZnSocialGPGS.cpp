/*
 * Carries the engine's social calls to static Java methods of the plug-in and turns its JSON
 * answers into score and achievement objects. Activate stores the web client id, registers the
 * service with the engine and then initialises the plug-in. A load passes a proxy whose callback
 * receives optional text, reads it through the helpers below and hands the caller a list or none.
 * The client id and the leaderboard defaults are the state kept here, and both are reset when the
 * engine run stops.
 */
#include "bridge/social/ZnSocialGPGS.h"

#include <utility>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/core/detail/EngineRunReset.h"
#include "bridge/social/ZnAchievementGPGS.h"
#include "bridge/social/ZnGPGSSettings.h"
#include "bridge/social/ZnLeaderboardGPGS.h"
#include "bridge/social/ZnLeaderboardTimeSpan.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "bridge/social/ZnNativeRecords.h"
#include "bridge/social/ZnScoreGPGS.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

bool resetHooked = false;

using AchievementArray = std::optional<std::vector<std::shared_ptr<ZnAchievementGPGS>>>;

// The plug-in's answer to a load of scores: a board's page is an array, the player's own score one object.
engine::ScoreList ReadScores(const std::optional<std::string>& json, const std::string& leaderboardID,
                             ZnLeaderboardType type) {
  // No text gives none, whereas unreadable text leaves natives empty and gives an empty list, so a
  // caller can tell the two apart.
  if (!json || json->empty()) return std::nullopt;
  std::vector<ZnNativeScore> natives;
  // The kind that was asked for decides the shape expected: Centered and Top are read as an array,
  // CurrentPlayer as one object that becomes a list of one. With the wrong kind the reader would
  // reject the text.
  if (type != ZnLeaderboardType::CurrentPlayer) {
    if (auto list = ZnNativeJson::List<ZnNativeScore>(*json)) natives = std::move(*list);
  } else if (auto one = ZnNativeJson::One<ZnNativeScore>(*json)) {
    natives.push_back(std::move(*one));
  }
  std::vector<std::shared_ptr<engine::IScore>> scores;
  scores.reserve(natives.size());
  for (const ZnNativeScore& native : natives)
    scores.push_back(std::make_shared<ZnScoreGPGS>(leaderboardID, native));
  return scores;
}

// Unlike in ReadScores, unreadable text gives none here too; an empty JSON array still gives an
// empty list.
AchievementArray ReadAchievements(const std::optional<std::string>& json) {
  if (!json || json->empty()) return std::nullopt;
  auto natives = ZnNativeJson::List<ZnNativeAchievement>(*json);
  if (!natives) return std::nullopt;
  std::vector<std::shared_ptr<ZnAchievementGPGS>> achievements;
  achievements.reserve(natives->size());
  for (const ZnNativeAchievement& native : *natives)
    achievements.push_back(std::make_shared<ZnAchievementGPGS>(native));
  return achievements;
}

// Both loads of achievements ask the same question; `deliver` turns the answer into what the caller takes.
template <class Deliver>
std::shared_ptr<engine::JavaProxy> AchievementsProxy(Deliver deliver) {
  // The closure takes deliver by move, so the caller's callback stays with it after the asking
  // method has returned.
  return ZnAndroidJavaCallback::ProxyCallback(
      [deliver = std::move(deliver)](std::optional<std::string> json) { deliver(ReadAchievements(json)); },
      -1);
}

}  // namespace

ZnSocialGPGS& ZnSocialGPGS::Instance() {
  static ZnSocialGPGS instance;
  return instance;
}

ZnSocialGPGS& ZnSocialGPGS::Activate() {
  CustomDebug::Log("Activate social for Android");
  ZnSocialGPGS& service = Instance();
  const std::string& id = ZnGPGSSettings::WebClientId();
  // An empty id in the settings is stored as none, which goes to the plug-in as a Java null below.
  // A repeated Activate replaces the id of the earlier one.
  service.webClientId = id.empty() ? std::nullopt : std::optional<std::string>(id);
  HookReset();
  // The id and the active platform are set before the plug-in is called, so they stay set if the
  // call throws engine::JavaError.
  engine::Social::SetActive(&service);
  Java::CallStatic(METHOD_INIT,
                   {service.webClientId ? engine::JavaValue(*service.webClientId) : engine::JavaValue()});
  return service;
}

void ZnSocialGPGS::HookReset() {
  // The settings of one engine run; the next run starts as a new process would.
  detail::ResetWhenEngineStops(resetHooked, [] {
    // Boards created earlier keep the kind and period they were given; only later boards and loads
    // see the defaults.
    Instance().webClientId.reset();
    Instance().leaderboardConfig = LeaderboardConfiguration();
  });
}

void ZnSocialGPGS::SignOut() {
  Java::CallStatic(METHOD_SIGN_OUT, {});
}

std::string ZnSocialGPGS::GetServerAuthCode() {
  if (!IsRequestAuthCode()) return std::string();
  return Java::CallStatic<std::string>(METHOD_GET_SERVER_AUTH_CODE, {});
}

bool ZnSocialGPGS::HasPermission(ZnGooglePermission permission) {
  return Java::CallStatic<bool>(METHOD_HAS_PERMISSION, {static_cast<std::int32_t>(permission)});
}

void ZnSocialGPGS::RequestPermission(ZnGooglePermission permission, engine::Delegate<void(bool)> callback) {
  Java::CallStatic(
      METHOD_REQUEST_PERMISSION,
      {static_cast<std::int32_t>(permission), ZnAndroidJavaCallback::ProxyCallback(std::move(callback), -1)});
}

void ZnSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               engine::Delegate<void(bool)> callback) {
  Java::CallStatic(METHOD_SUBMIT_SCORE,
                   {score, leaderboardId, ZnAndroidJavaCallback::ProxyCallback(std::move(callback), -1)});
}

void ZnSocialGPGS::ReportProgress(const std::string& achievementId, double progress,
                                  engine::Delegate<void(bool)> callback) {
  // The comparison is exact: 99.9 and 100.5 both answer false before this method returns. For
  // 100.0 the answer comes through the proxy instead.
  if (progress != 100.0) {
    if (callback) callback(false);
    return;
  }
  Java::CallStatic(METHOD_UNLOCK_ACHIEVEMENT,
                   {achievementId, ZnAndroidJavaCallback::ProxyCallback(std::move(callback), -1)});
}

void ZnSocialGPGS::IncrementAchievement(const std::string&, std::int32_t, engine::Delegate<void(bool)>) {}

void ZnSocialGPGS::LoadAchievementDescriptions(
    engine::Delegate<void(const engine::AchievementDescriptionList&)> callback) {
  if (!callback) return;
  Java::CallStatic(METHOD_LOAD_ACHIEVEMENTS, {AchievementsProxy([callback](const AchievementArray& loaded) {
                     engine::AchievementDescriptionList descriptions;
                     // Built from iterators because a vector of one shared_ptr type does not
                     // convert to a vector of another. The new list shares the same achievement
                     // objects; none stays none, and an empty list stays an empty list.
                     if (loaded) descriptions.emplace(loaded->begin(), loaded->end());
                     callback(descriptions);
                   })});
}

void ZnSocialGPGS::LoadAchievements(AchievementsCallback callback) {
  if (!callback) return;
  Java::CallStatic(METHOD_LOAD_ACHIEVEMENTS, {AchievementsProxy([callback](const AchievementArray& loaded) {
                     engine::AchievementList achievements;
                     // The same answer as for descriptions, typed as the other interface, since
                     // ZnAchievementGPGS serves as both.
                     if (loaded) achievements.emplace(loaded->begin(), loaded->end());
                     callback(achievements);
                   })});
}

void ZnSocialGPGS::ShowAchievementsUI() {
  Java::CallStatic(METHOD_SHOW_ACHIEVEMENTS_UI, {});
}

void ZnSocialGPGS::ShowLeaderboardUI() {
  Java::CallStatic(METHOD_SHOW_LEADERBOARD_UI, {});
}

void ZnSocialGPGS::LoadScores(const std::string& leaderboardID, ZnLeaderboardType leaderboardType,
                              engine::TimeScope timeScope, std::int32_t rowCount, ScoresCallback callback) {
  if (!callback) return;
  // The board id and kind are copied into the closure because the score records carry neither: the
  // id labels each score, and the kind selects the JSON shape in ReadScores.
  auto answer = [leaderboardID, leaderboardType, callback](std::optional<std::string> json) {
    callback(ReadScores(json, leaderboardID, leaderboardType));
  };
  // Kind and period cross as plain numbers, so the enumerators' values must not be renumbered on
  // this side alone. A Top board for TimeScope::Week sends 2 for the kind and 1 for the period.
  Java::CallStatic(METHOD_LOAD_SCORES, {leaderboardID, static_cast<std::int32_t>(leaderboardType),
                                        static_cast<std::int32_t>(ToNativeTimeSpan(timeScope)), rowCount,
                                        ZnAndroidJavaCallback::ProxyCallback(std::move(answer), -1)});
}

void ZnSocialGPGS::LoadScores(const std::string& leaderboardID, ScoresCallback callback) {
  // The defaults are read at the time of the call; changing them later does not affect a load
  // under way.
  LoadScores(leaderboardID, leaderboardConfig.leaderboardType, leaderboardConfig.timeScope,
             leaderboardConfig.rowCount, std::move(callback));
}

void ZnSocialGPGS::LoadScores(engine::ILeaderboard& board, engine::Delegate<void(bool)> callback) {
  // The board runs its own load, so the defaults above are not consulted here.
  board.LoadScores(std::move(callback));
}

std::shared_ptr<engine::ILeaderboard> ZnSocialGPGS::CreateLeaderboard() {
  // Only kind and period are handed on; the configured rowCount serves the direct loads.
  return std::make_shared<ZnLeaderboardGPGS>(leaderboardConfig.leaderboardType, leaderboardConfig.timeScope);
}

std::shared_ptr<engine::IAchievement> ZnSocialGPGS::CreateAchievement() {
  return std::make_shared<ZnAchievementGPGS>();
}

engine::ILocalUser& ZnSocialGPGS::localUser() {
  // Sign-in goes through this object's own Authenticate, not through the overloads below, which do
  // nothing.
  return ZnLocalUserGPGS::Instance();
}

void ZnSocialGPGS::LoadUsers(const std::vector<std::string>&,
                             engine::Delegate<void(const engine::UserProfileList&)>) {}

void ZnSocialGPGS::Authenticate(engine::ILocalUser&, engine::Delegate<void(bool)>) {}

void ZnSocialGPGS::Authenticate(engine::ILocalUser&, engine::Delegate<void(bool, const std::string&)>) {}

void ZnSocialGPGS::LoadFriends(engine::ILocalUser&, engine::Delegate<void(bool)>) {}

}  // namespace tapfit
