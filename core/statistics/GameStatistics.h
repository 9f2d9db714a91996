#pragma once
// The current level number, kept in the preference store.

#include "core/lifecycle/IDeinitializable.h"
#include "core/statistics/StatisticsManager.h"

namespace tapfit {

class StatisticsManager::GameStatistics final : public StatisticsManager::IStatisticsInitializable,
                                                public IDeinitializable {
 public:
  void Initialize(StatisticsBaseSettings* /*settings*/) override {}
  void Deinitialize() override {}

  // 0 until something stores a level; written without an immediate flush.
  int CurrentLevel() const;
  void SetCurrentLevel(int value);
};

}  // namespace tapfit
