/*
 * Keeps no copy of the level number: each call goes to CustomPlayerPrefs under one GamePrefs key,
 * and values are passed on unclamped.
 */
#include "core/statistics/GameStatistics.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/GamePrefs.h"

namespace tapfit {

int StatisticsManager::GameStatistics::CurrentLevel() const {
  return CustomPlayerPrefs::GetInt(GamePrefs::CurrentLevel, 0);
}

void StatisticsManager::GameStatistics::SetCurrentLevel(int value) {
  CustomPlayerPrefs::SetInt(GamePrefs::CurrentLevel, value, false);
}

}  // namespace tapfit
