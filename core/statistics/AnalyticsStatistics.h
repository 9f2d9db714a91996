#pragma once
// The analytics hooks offered to game code. No analytics back end is wired: game events are only named
// in the debug log, and nothing leaves the device (the level and session events go to the attribution
// service directly).

#include <string>
#include <string_view>

#include "core/lifecycle/IDeinitializable.h"
#include "core/statistics/AnalyticsStatisticsSettings.h"
#include "core/statistics/StatisticsManager.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class StatisticsManager::AnalyticsStatistics final : public StatisticsManager::IStatisticsInitializable,
                                                     public IDeinitializable,
                                                     public StatisticsManager::IStatisticsStartable {
 public:
  static constexpr std::string_view AbTestDefaultKey = "ab_test_{0}_group";
  static constexpr float AppsflyerFetchIdEventDelay = 3.0f;

  // Keeps `settings` only when they are analytics settings.
  void Initialize(StatisticsBaseSettings* settings) override;
  void Start() override {}
  void Deinitialize() override {}

  // Logs "Quorvel event: <name>" through the debug gate; `dictionary` is not read.
  void SendGameEvent(std::string_view eventName, const engine::VariantDict& dictionary);
  void SetUserProperty(std::string_view /*propertyName*/, std::string_view /*propertyValue*/) {}

  AnalyticsStatisticsSettings* Settings() const { return settings.Get(); }

 private:
  // Events would leave the device only from release builds.
  bool IsEventsSendAvailable() const;
  void SendAppsflyerEvent(std::string_view eventName, std::string_view parameter);

  engine::Ref<AnalyticsStatisticsSettings> settings;
};

}  // namespace tapfit
