#pragma once
// A play-games achievement, which is also its own description: state, kind, steps and the texts the
// plug-in reports.

#include <cstdint>
#include <string>

#include "bridge/social/ZnAchievementState.h"
#include "bridge/social/ZnNativeRecords.h"
#include "engine/social/Social.h"
#include "engine/time/DateTime.h"

namespace tapfit {

class ZnAchievementGPGS final : public engine::IAchievement, public engine::IAchievementDescription {
 public:
  ZnAchievementGPGS() = default;
  // An incremental achievement is its share of steps done (0 without steps); a standard one 100 % when
  // unlocked, else 0.
  explicit ZnAchievementGPGS(const ZnNativeAchievement& achievement);

  bool IsIncremental() const { return type == ZnAchievementType::Incremental; }

  // Unlocks a standard achievement at 100 %; an incremental one throws engine::NotImplementedError.
  void ReportProgress(engine::Delegate<void(bool)> callback) override;

  const std::string& id() const override { return _id; }
  void SetId(std::string id) override { _id = std::move(id); }
  double percentCompleted() const override { return _percentCompleted; }
  void SetPercentCompleted(double percent) override { _percentCompleted = percent; }
  bool hidden() const override { return state == ZnAchievementState::Hidden; }
  bool completed() const override { return state == ZnAchievementState::Unlocked; }
  engine::DateTime lastReportedDate() const override { return _lastReportedDate; }
  const std::string& title() const override { return _title; }
  const std::string& achievedDescription() const override { return _achievedDescription; }
  const std::string& unachievedDescription() const override { return _achievedDescription; }
  std::int32_t points() const override { return _points; }
  engine::Ref<engine::Object> image() const override { return {}; }

  std::int32_t currentSteps = 0;
  std::int32_t totalSteps = 0;
  ZnAchievementState state = ZnAchievementState::Unlocked;
  ZnAchievementType type = ZnAchievementType::Standart;

 private:
  std::string _id;
  double _percentCompleted = 0;
  engine::DateTime _lastReportedDate;
  std::string _title;
  std::string _achievedDescription;
  std::int32_t _points = 0;
};

}  // namespace tapfit
