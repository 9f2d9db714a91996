#pragma once
// One score of a play-games board, as loaded from the plug-in or made to be reported.

#include <cstdint>
#include <string>

#include "bridge/social/ZnNativeRecords.h"
#include "engine/social/Social.h"
#include "engine/time/DateTime.h"

namespace tapfit {

class ZnScoreGPGS final : public engine::IScore {
 public:
  ZnScoreGPGS() = default;
  // The plug-in's record on board `leaderboardID`; the rank is narrowed to 32 bits.
  ZnScoreGPGS(std::string leaderboardID, const ZnNativeScore& score);

  // Reports this score's value on its board.
  void ReportScore(engine::Delegate<void(bool)> callback) override;

  const std::string& leaderboardID() const override { return _leaderboardID; }
  void SetLeaderboardID(std::string id) override { _leaderboardID = std::move(id); }
  std::int64_t value() const override { return _value; }
  void SetValue(std::int64_t value) override { _value = value; }
  engine::DateTime date() const override { return _date; }
  const std::string& formattedValue() const override { return _formattedValue; }
  const std::string& userID() const override { return _userID; }
  std::int32_t rank() const override { return _rank; }

 private:
  std::string _leaderboardID;
  std::int64_t _value = 0;
  engine::DateTime _date;
  std::string _formattedValue;
  std::string _userID;
  std::int32_t _rank = 0;
};

}  // namespace tapfit
