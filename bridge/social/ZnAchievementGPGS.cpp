/*
 * Builds an achievement from the plug-in's record, deriving its percentage, and sends progress
 * reports through ZnSocialGPGS.
 */
#include "bridge/social/ZnAchievementGPGS.h"

#include "bridge/social/ZnSocialGPGS.h"
#include "engine/base/Errors.h"

namespace tapfit {
namespace {

double PercentOf(const ZnNativeAchievement& achievement) {
  if (achievement.type == ZnAchievementType::Incremental) {
    // Guards the division below.
    if (achievement.totalSteps <= 0) return 0;
    // The casts keep the fraction: 3 of 4 steps give 75, where integer division would give 0.
    return static_cast<double>(achievement.currentSteps) / static_cast<double>(achievement.totalSteps) *
           100.0;
  }
  // Revealed and Hidden both count as 0.
  return achievement.state == ZnAchievementState::Unlocked ? 100.0 : 0.0;
}

}  // namespace

ZnAchievementGPGS::ZnAchievementGPGS(const ZnNativeAchievement& achievement)
    : currentSteps(achievement.currentSteps),
      totalSteps(achievement.totalSteps),
      state(achievement.state),
      type(achievement.type),
      _id(achievement.id),
      _percentCompleted(PercentOf(achievement)),
      _lastReportedDate(achievement.LastReportedDate()),
      _title(achievement.name),
      _achievedDescription(achievement.description),
      _points(static_cast<std::int32_t>(achievement.xpValue)) {}

// Sends the percentage held now; one built from a locked record holds 0 until
// SetPercentCompleted() raises it.
void ZnAchievementGPGS::ReportProgress(engine::Delegate<void(bool)> callback) {
  if (IsIncremental()) throw engine::NotImplementedError();
  ZnSocialGPGS::Instance().ReportProgress(_id, _percentCompleted, std::move(callback));
}

}  // namespace tapfit
