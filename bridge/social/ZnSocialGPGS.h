#pragma once
// The play-games service behind the engine's social interface: sign-in, Google permissions, a server
// authorisation code, scores and boards, achievements and the platform's screens, all through the
// plug-in. Results come back as JSON text and become score, achievement and player objects; text that
// cannot be read gives none (achievements) or no scores, never an error out of the plug-in's callback.
// It is the engine's active social platform once Activate has run. Main thread only; errors of the Java
// calls reach the caller as engine::JavaError.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/core/ZnAndroidJavaSingletone.h"
#include "bridge/social/LeaderboardConfiguration.h"
#include "bridge/social/ZnGooglePermission.h"
#include "bridge/social/ZnLeaderboardType.h"
#include "engine/social/Social.h"

namespace tapfit {

class ZnSocialGPGS final : public engine::ISocialPlatform {
 public:
  static constexpr std::string_view METHOD_INIT = "ZnSocialGPGSInit";
  static constexpr std::string_view METHOD_UNLOCK_ACHIEVEMENT = "ZnSocialGPGSUnlockAchievement";
  static constexpr std::string_view METHOD_INCREMENT_ACHIEVEMENT = "ZnSocialGPGSIncrementAchievement";
  static constexpr std::string_view METHOD_SUBMIT_SCORE = "ZnSocialGPGSSubmitScore";
  static constexpr std::string_view METHOD_SHOW_ACHIEVEMENTS_UI = "ZnSocialGPGSShowAchievementsUI";
  static constexpr std::string_view METHOD_SHOW_LEADERBOARD_UI = "ZnSocialGPGSShowLeaderboardUI";
  static constexpr std::string_view METHOD_LOAD_SCORES = "ZnSocialGPGSLoadScores";
  static constexpr std::string_view METHOD_LOAD_ACHIEVEMENTS = "ZnSocialGPGSLoadAchievements";
  static constexpr std::string_view METHOD_GET_SERVER_AUTH_CODE = "ZnSocialGPGSGetServerAuthCode";
  static constexpr std::string_view METHOD_HAS_PERMISSION = "ZnSocialGPGSHasPermission";
  static constexpr std::string_view METHOD_REQUEST_PERMISSION = "ZnSocialGPGSRequestPermission";
  static constexpr std::string_view METHOD_SIGN_OUT = "ZnSocialGPGSSignOut";

  using ScoresCallback = engine::Delegate<void(const engine::ScoreList&)>;
  using AchievementsCallback = engine::Delegate<void(const engine::AchievementList&)>;

  static ZnSocialGPGS& Instance();

  // Takes the web client id from the settings, makes the service the engine's active social platform
  // and initialises the plug-in with the id (null without one). May run again.
  static ZnSocialGPGS& Activate();

  // Whether a web client id is set, so that a server authorisation code can be asked for.
  bool IsRequestAuthCode() const { return webClientId && !webClientId->empty(); }
  const LeaderboardConfiguration& LeaderboardConfig() const { return leaderboardConfig; }
  void SetLeaderboardConfig(const LeaderboardConfiguration& config) { leaderboardConfig = config; }

  void SignOut();
  // The code for the web back end; empty, without asking the plug-in, when no web client id is set.
  std::string GetServerAuthCode();
  bool HasPermission(ZnGooglePermission permission);
  void RequestPermission(ZnGooglePermission permission, engine::Delegate<void(bool)> callback);

  void ReportScore(std::int64_t score, const std::string& leaderboardId,
                   engine::Delegate<void(bool)> callback) override;
  // Unlocks at exactly 100 %; any other progress answers false at once without asking the plug-in.
  void ReportProgress(const std::string& achievementId, double progress,
                      engine::Delegate<void(bool)> callback) override;
  // Steps are not offered: nothing happens and `callback` is not called.
  void IncrementAchievement(const std::string& achievementID, std::int32_t steps,
                            engine::Delegate<void(bool)> callback);
  // Nothing is asked without a callback.
  void LoadAchievementDescriptions(
      engine::Delegate<void(const engine::AchievementDescriptionList&)> callback) override;
  void LoadAchievements(AchievementsCallback callback) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;

  // A page of `leaderboardID`: the player's own score (one JSON object) or a page of players (a JSON
  // array). Null for an empty answer; no scores for text that cannot be read. Nothing is asked without
  // a callback.
  void LoadScores(const std::string& leaderboardID, ZnLeaderboardType leaderboardType,
                  engine::TimeScope timeScope, std::int32_t rowCount, ScoresCallback callback);
  // The same with the kind, period and row count of LeaderboardConfig.
  void LoadScores(const std::string& leaderboardID, ScoresCallback callback) override;
  void LoadScores(engine::ILeaderboard& board, engine::Delegate<void(bool)> callback) override;
  bool GetLoading(const engine::ILeaderboard& board) override { return board.loading(); }
  // A board of LeaderboardConfig's kind and period.
  std::shared_ptr<engine::ILeaderboard> CreateLeaderboard() override;
  std::shared_ptr<engine::IAchievement> CreateAchievement() override;

  engine::ILocalUser& localUser() override;
  // Not offered by the plug-in: they do nothing.
  void LoadUsers(const std::vector<std::string>& userIDs,
                 engine::Delegate<void(const engine::UserProfileList&)> callback) override;
  void Authenticate(engine::ILocalUser& user, engine::Delegate<void(bool)> callback) override;
  void Authenticate(engine::ILocalUser& user,
                    engine::Delegate<void(bool, const std::string&)> callback) override;
  void LoadFriends(engine::ILocalUser& user, engine::Delegate<void(bool)> callback) override;

 private:
  using Java = ZnAndroidJavaSingletone<ZnSocialGPGS>;

  ZnSocialGPGS() = default;

  static void HookReset();

  std::optional<std::string> webClientId;  // none until Activate, and when the settings hold none
  LeaderboardConfiguration leaderboardConfig;
};

}  // namespace tapfit
