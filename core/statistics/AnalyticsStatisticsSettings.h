#pragma once
// Settings asset of the analytics statistics; no fields of its own.

#include "core/statistics/StatisticsBaseSettings.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AnalyticsStatisticsSettings final : public StatisticsBaseSettings {
  REFLECT_DERIVED(AnalyticsStatisticsSettings, StatisticsBaseSettings)
};

}  // namespace tapfit
