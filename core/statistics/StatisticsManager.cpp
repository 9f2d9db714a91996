/*
 * Builds the three statistics objects in Initialize, handing each the settings found for its type,
 * and passes the application's start on to the analytics object alone. That start comes through a
 * static event, subscribed in OnEnable and dropped in OnDisable, so nothing here ties it to
 * Initialize having run; the null checks cover the case where the objects are not made yet.
 */
#include "core/statistics/StatisticsManager.h"

#include "core/app/ApplicationManager.h"
#include "core/statistics/AnalyticsStatistics.h"
#include "core/statistics/CommonStatistics.h"
#include "core/statistics/GameStatistics.h"
#include "engine/event/Delegate.h"
#include "foundation/debug/CustomDebug.h"

// Included here so the settings types are registered wherever the manager is, and their files load.
#include "core/statistics/AnalyticsStatisticsSettings.h"
#include "core/statistics/CommonStatisticsSettings.h"
#include "core/statistics/GameStatisticsSettings.h"

namespace tapfit {

// Defaulted here because the header only declares the three nested classes, and unique_ptr needs
// their complete types to delete them.
StatisticsManager::StatisticsManager() = default;
StatisticsManager::~StatisticsManager() = default;

void StatisticsManager::Initialize() {
  AlwaysExistingManager<StatisticsManager>::Initialize();
  analyticsStats_ = std::make_unique<AnalyticsStatistics>();
  analyticsStats_->Initialize(SettingsOf(StatisticsType::Analytics));
  commonStats_ = std::make_unique<CommonStatistics>();
  commonStats_->Initialize(SettingsOf(StatisticsType::Common));
  gameStats_ = std::make_unique<GameStatistics>();
  gameStats_->Initialize(SettingsOf(StatisticsType::Game));
}

void StatisticsManager::Deinitialize() {
  AlwaysExistingManager<StatisticsManager>::Deinitialize();
  // The objects are told to shut down but stay owned, so the accessors go on returning them;
  // another Initialize would replace them with new ones.
  if (analyticsStats_) analyticsStats_->Deinitialize();
  if (commonStats_) commonStats_->Deinitialize();
  if (gameStats_) gameStats_->Deinitialize();
}

void StatisticsManager::OnEnable() {
  ApplicationManager::OnApplicationStarted.Add(
      {this, &StatisticsManager::ApplicationManager_OnApplicationStarted});
}

void StatisticsManager::OnDisable() {
  ApplicationManager::OnApplicationStarted.Remove(
      {this, &StatisticsManager::ApplicationManager_OnApplicationStarted});
}

void StatisticsManager::ApplicationManager_OnApplicationStarted() {
  if (analyticsStats_) analyticsStats_->Start();
}

StatisticsBaseSettings* StatisticsManager::SettingsOf(StatisticsType type) const {
  // Looked up with find because operator[] would insert an empty entry and is not available in a
  // const method. A missing entry and an entry with an empty reference both end as nullptr.
  auto it = statisticsSettings.find(type);
  StatisticsBaseSettings* settings = it != statisticsSettings.end() ? it->second.Get() : nullptr;
  // The statistics objects read none of their settings yet, so they still start without them.
  if (!settings) CustomDebug::LogWarningFormat("StatisticsManager: no settings for {0}", type);
  return settings;
}

}  // namespace tapfit
