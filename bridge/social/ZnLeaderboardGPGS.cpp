/*
 * Loads a board's page of scores and, unless the board is of the CurrentPlayer type, the player's
 * own score in a second request. _loading stays true across both, and the callback runs after the
 * last one made. The scope, range and filter accessors are unsupported and throw.
 */
#include "bridge/social/ZnLeaderboardGPGS.h"

#include "bridge/social/ZnSocialGPGS.h"
#include "engine/base/Errors.h"

namespace tapfit {

ZnLeaderboardGPGS::ZnLeaderboardGPGS(ZnLeaderboardType type, engine::TimeScope timeScope)
    : _timeScope(timeScope), leaderboardType(type) {}

void ZnLeaderboardGPGS::LoadScores(engine::Delegate<void(bool)> callback) {
  _loading = true;
  std::weak_ptr<const bool> alive = alive_;
  auto loaded = [this, alive, callback](const engine::ScoreList& page) {
    // The board may be destroyed before the answer comes; the token is checked before `this` is
    // touched, and the callback is then not called.
    if (alive.expired()) return;
    // An empty answer leaves the earlier _scores in place.
    if (!page || page->empty()) {
      _loading = false;
      if (callback) callback(false);
      return;
    }
    _scores = *page;
    if (leaderboardType != ZnLeaderboardType::CurrentPlayer) {
      LoadLocalUserScore(callback);
      return;
    }
    // Cleared before the callback, so the callback sees a finished load.
    _loading = false;
    if (callback) callback(true);
  };
  ZnSocialGPGS::Instance().LoadScores(_id, leaderboardType, _timeScope, static_cast<std::int32_t>(_maxRange),
                                      std::move(loaded));
}

void ZnLeaderboardGPGS::LoadLocalUserScore(engine::Delegate<void(bool)> callback) {
  _loading = true;
  std::weak_ptr<const bool> alive = alive_;
  auto loaded = [this, alive, callback](const engine::ScoreList& own) {
    if (alive.expired()) return;
    _loading = false;
    // Without an own score the callback gets false, although _scores may hold the new page and
    // _localUserScore keeps its old value.
    const bool found = !_scores.empty() && own && !own->empty();
    if (found) _localUserScore = own->front();
    if (callback) callback(found);
  };
  ZnSocialGPGS::Instance().LoadScores(_id, ZnLeaderboardType::CurrentPlayer, _timeScope, -1,
                                      std::move(loaded));
}

engine::UserScope ZnLeaderboardGPGS::userScope() const {
  throw engine::NotImplementedError();
}

void ZnLeaderboardGPGS::SetUserScope(engine::UserScope) {
  throw engine::NotImplementedError();
}

engine::Range ZnLeaderboardGPGS::range() const {
  throw engine::NotImplementedError();
}

void ZnLeaderboardGPGS::SetRange(engine::Range) {
  throw engine::NotImplementedError();
}

void ZnLeaderboardGPGS::SetUserFilter(const std::vector<std::string>&) {
  throw engine::NotImplementedError();
}

}  // namespace tapfit
