#pragma once
// Whether this is the first launch, kept in the preference store.

#include "core/lifecycle/IDeinitializable.h"
#include "core/statistics/StatisticsManager.h"

namespace tapfit {

class StatisticsManager::CommonStatistics final : public StatisticsManager::IStatisticsInitializable,
                                                  public IDeinitializable {
 public:
  void Initialize(StatisticsBaseSettings* /*settings*/) override {}
  void Deinitialize() override {}

  // True until something stores false; written without an immediate flush.
  bool IsFirstLaunch() const;
  void SetIsFirstLaunch(bool value);
};

}  // namespace tapfit
