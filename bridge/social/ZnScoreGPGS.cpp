/*
 * Keeps one loaded score under its board's id and sends its value through the social service when
 * reported.
 */
#include "bridge/social/ZnScoreGPGS.h"

#include "bridge/social/ZnSocialGPGS.h"

namespace tapfit {

ZnScoreGPGS::ZnScoreGPGS(std::string leaderboardID, const ZnNativeScore& score)
    : _leaderboardID(std::move(leaderboardID)),
      _value(score.score),
      _date(score.Date()),
      _formattedValue(score.displayScore),
      _userID(score.playerId),
      _rank(static_cast<std::int32_t>(score.rank)) {}

// Only the value and board id go out; date, rank and formatted text stay here.
void ZnScoreGPGS::ReportScore(engine::Delegate<void(bool)> callback) {
  ZnSocialGPGS::Instance().ReportScore(_value, _leaderboardID, std::move(callback));
}

}  // namespace tapfit
