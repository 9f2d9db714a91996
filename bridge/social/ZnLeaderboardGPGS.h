#pragma once
// A play-games board: loads a page of scores and then, for a page of other players, the local player's
// own score. A board destroyed while a load is under way is left alone by the load's answer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/social/ZnLeaderboardType.h"
#include "engine/social/Social.h"

namespace tapfit {

class ZnLeaderboardGPGS final : public engine::ILeaderboard {
 public:
  static constexpr std::string_view DEFAULT_TITLE = "Default";
  static constexpr std::uint32_t DEFAULT_MAX_RANGE = 25;
  static constexpr ZnLeaderboardType DEFAULT_LEADERBOARD_TYPE = ZnLeaderboardType::CurrentPlayer;
  static constexpr engine::TimeScope DEFAULT_TIME_SCOPE = engine::TimeScope::AllTime;

  ZnLeaderboardGPGS() = default;
  ZnLeaderboardGPGS(ZnLeaderboardType leaderboardType, engine::TimeScope timeScope);

  ZnLeaderboardType LeaderboardType() const { return leaderboardType; }
  void SetLeaderboardType(ZnLeaderboardType type) { leaderboardType = type; }

  // `callback` (may be empty) gets whether a page came, and for a page of other players also the local
  // player's score. A failed load keeps the scores loaded before.
  void LoadScores(engine::Delegate<void(bool)> callback) override;
  // The local player's score on this board; true when the board holds scores and the player's came.
  void LoadLocalUserScore(engine::Delegate<void(bool)> callback);

  bool loading() const override { return _loading; }
  const std::string& id() const override { return _id; }
  void SetId(std::string id) override { _id = std::move(id); }
  engine::TimeScope timeScope() const override { return _timeScope; }
  void SetTimeScope(engine::TimeScope scope) override { _timeScope = scope; }
  const std::string& title() const override { return _title; }
  std::uint32_t maxRange() const override { return _maxRange; }
  std::shared_ptr<engine::IScore> localUserScore() const override { return _localUserScore; }
  const std::vector<std::shared_ptr<engine::IScore>>& scores() const override { return _scores; }

  // Not offered: these throw engine::NotImplementedError.
  engine::UserScope userScope() const override;
  void SetUserScope(engine::UserScope scope) override;
  engine::Range range() const override;
  void SetRange(engine::Range range) override;
  void SetUserFilter(const std::vector<std::string>& userIDs) override;

 private:
  std::string _id;
  std::string _title{DEFAULT_TITLE};
  std::uint32_t _maxRange = DEFAULT_MAX_RANGE;
  engine::TimeScope _timeScope = DEFAULT_TIME_SCOPE;
  bool _loading = false;
  std::shared_ptr<engine::IScore> _localUserScore;
  std::vector<std::shared_ptr<engine::IScore>> _scores;
  ZnLeaderboardType leaderboardType = DEFAULT_LEADERBOARD_TYPE;
  // Answers of loads hold it weakly: once the board is gone they find it expired.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace tapfit
