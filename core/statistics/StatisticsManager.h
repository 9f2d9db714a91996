#pragma once
// The always-existing manager that groups the statistics objects: analytics hooks for game code, the
// first-launch flag and the current level number. Each object is configured from a settings asset in
// the editor-set `statisticsSettings`.

#include <map>
#include <memory>
#include <string_view>

#include "core/lifecycle/IDeinitializable.h"
#include "core/managers/AlwaysExistingManager.h"
#include "core/statistics/StatisticsBaseSettings.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class StatisticsManager final : public AlwaysExistingManager<StatisticsManager> {
 public:
  enum class StatisticsType { None = 0, Analytics = 1, Common = 2, Game = 3 };
  REFLECT_NESTED_ENUM(StatisticsType, None, Analytics, Common, Game)

  class IStatisticsInitializable {
   public:
    virtual ~IStatisticsInitializable() = default;
    // `settings` may be none when the manager has no entry for the object.
    virtual void Initialize(StatisticsBaseSettings* settings) = 0;
  };

  class IStatisticsStartable {
   public:
    virtual ~IStatisticsStartable() = default;
    virtual void Start() = 0;
  };

  class AnalyticsStatistics;
  class CommonStatistics;
  class GameStatistics;

  static constexpr std::string_view TimeFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";

  StatisticsManager();
  ~StatisticsManager() override;

  // Made by Initialize; nullptr before.
  AnalyticsStatistics* AnalyticsStats() const { return analyticsStats_.get(); }
  CommonStatistics* CommonStats() const { return commonStats_.get(); }
  GameStatistics* GameStats() const { return gameStats_.get(); }

  void Initialize() override;
  void Deinitialize() override;

 protected:
  // Enabled while it is being created, so it hears the start long before the application starts.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplicationManager_OnApplicationStarted();
  // The settings of `type`, or none (logged) when the editor data has no entry for it.
  StatisticsBaseSettings* SettingsOf(StatisticsType type) const;

  std::map<StatisticsType, engine::Ref<StatisticsBaseSettings>> statisticsSettings;

  std::unique_ptr<AnalyticsStatistics> analyticsStats_;
  std::unique_ptr<CommonStatistics> commonStats_;
  std::unique_ptr<GameStatistics> gameStats_;

  REFLECT_DERIVED(StatisticsManager, AlwaysExistingManager<StatisticsManager>,
                  FIELD(statisticsSettings, attr::SerializeField))
};

}  // namespace tapfit
