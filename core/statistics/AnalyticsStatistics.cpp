#include "core/statistics/AnalyticsStatistics.h"

#include "engine/app/Application.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void StatisticsManager::AnalyticsStatistics::Initialize(StatisticsBaseSettings* baseSettings) {
  settings = dynamic_cast<AnalyticsStatisticsSettings*>(baseSettings);
}

void StatisticsManager::AnalyticsStatistics::SendGameEvent(std::string_view eventName,
                                                           const engine::VariantDict& /*dictionary*/) {
  CustomDebug::LogFormat("Quorvel event: {0}", eventName);
  if (eventName.empty()) return;
  // The gate a back end would sit behind; with none wired, nothing is sent either way.
  (void)IsEventsSendAvailable();
}

bool StatisticsManager::AnalyticsStatistics::IsEventsSendAvailable() const {
  return !engine::Application::IsDebugBuild();
}

void StatisticsManager::AnalyticsStatistics::SendAppsflyerEvent(std::string_view eventName,
                                                                std::string_view /*parameter*/) {
  if (eventName.empty()) return;
  (void)IsEventsSendAvailable();
}

}  // namespace tapfit
