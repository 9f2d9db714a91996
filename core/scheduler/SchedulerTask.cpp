#include "core/scheduler/SchedulerTask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/scheduler/Scheduler.h"

namespace tapfit {
namespace {

// Far below any frame, far above the rounding of summed float frame times.
constexpr double kRelativeTolerance = 1e-6;

}  // namespace

SchedulerTask::SchedulerTask(SchedulerTarget target, Action name, float interval,
                             bool isNeedUseUnscaledDeltaTime)
    : SchedulerTask(std::move(target), std::move(name), interval, isNeedUseUnscaledDeltaTime, false) {}

SchedulerTask::SchedulerTask(SchedulerTarget target, Action name, float interval,
                             bool isNeedUseUnscaledDeltaTime, bool autoRemove)
    : target_(std::move(target)),
      method_(std::move(name)),
      interval_(interval),
      autoRemove_(autoRemove),
      isNeedUnscaledDeltaTime_(isNeedUseUnscaledDeltaTime) {}

bool SchedulerTask::ReachedInterval() const {
  const double interval = interval_;
  return interval - elapsed_ <= kRelativeTolerance * std::max(1.0, std::abs(interval));
}

void SchedulerTask::CustomUpdate(float deltaTime) {
  if (target_.IsNone() || target_.IsDestroyed() || !method_ || paused_) return;
  elapsed_ += deltaTime;
  if (!ReachedInterval()) return;
  elapsed_ -= interval_;
  // Cancel before the call: a callback that throws must not turn a one-shot into a repeating task.
  if (autoRemove_) {
    if (Scheduler* owner = owner_.Get()) owner->UnscheduleTask(shared_from_this());
  }
  // Last, so a callback that destroys the scheduler leaves nothing of this task to touch afterwards.
  method_();
}

float SchedulerTask::GetRemainingTime() const {
  const float remaining = interval_ - Elapsed();
  return std::clamp(remaining, 0.0f, std::max(interval_, 0.0f));
}

}  // namespace tapfit
