#pragma once
// What a board created or loaded without its own settings asks for: the kind of page, the period and
// the number of rows.

#include <cstdint>

#include "bridge/social/ZnLeaderboardType.h"
#include "engine/social/Social.h"

namespace tapfit {

struct LeaderboardConfiguration {
  ZnLeaderboardType leaderboardType = ZnLeaderboardType::CurrentPlayer;
  engine::TimeScope timeScope = engine::TimeScope::AllTime;
  std::int32_t rowCount = 25;
};

}  // namespace tapfit
