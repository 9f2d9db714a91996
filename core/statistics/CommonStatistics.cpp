/*
 * Passes one boolean straight through to CustomPlayerPrefs under a GamePrefs key and keeps no copy
 * in the object itself.
 */
#include "core/statistics/CommonStatistics.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/GamePrefs.h"

namespace tapfit {

bool StatisticsManager::CommonStatistics::IsFirstLaunch() const {
  return CustomPlayerPrefs::GetBool(GamePrefs::IsFirstLaunch, true);
}

void StatisticsManager::CommonStatistics::SetIsFirstLaunch(bool value) {
  CustomPlayerPrefs::SetBool(GamePrefs::IsFirstLaunch, value, false);
}

}  // namespace tapfit
