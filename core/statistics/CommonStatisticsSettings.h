#pragma once
// Settings asset of the common statistics; no fields of its own.

#include "core/statistics/StatisticsBaseSettings.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CommonStatisticsSettings final : public StatisticsBaseSettings {
  REFLECT_DERIVED(CommonStatisticsSettings, StatisticsBaseSettings)
};

}  // namespace tapfit
