#pragma once
// Settings asset of the game statistics; no fields of its own.

#include "core/statistics/StatisticsBaseSettings.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class GameStatisticsSettings final : public StatisticsBaseSettings {
  REFLECT_DERIVED(GameStatisticsSettings, StatisticsBaseSettings)
};

}  // namespace tapfit
