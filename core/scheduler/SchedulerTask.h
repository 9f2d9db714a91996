#pragma once
// One scheduled callback: fires once its accumulated frame time reaches its interval, at most once per
// pass, and either repeats or (AutoRemove) cancels itself after the first call. Matched for cancelling
// by its target and callback.

#include <cstdint>
#include <list>
#include <memory>

#include "core/scheduler/SchedulerTarget.h"
#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"

namespace tapfit {

class Scheduler;
namespace detail {
class TaskIndex;
}

class SchedulerTask : public std::enable_shared_from_this<SchedulerTask> {
 public:
  using Action = engine::Delegate<void()>;

  SchedulerTask(SchedulerTarget target, Action name, float interval, bool isNeedUseUnscaledDeltaTime);
  SchedulerTask(SchedulerTarget target, Action name, float interval, bool isNeedUseUnscaledDeltaTime,
                bool autoRemove);

  SchedulerTask(const SchedulerTask&) = delete;
  SchedulerTask& operator=(const SchedulerTask&) = delete;

  // Adds `deltaTime` and runs the callback when the interval is reached. Does nothing without a target,
  // with a destroyed one, without a callback, or while paused.
  void CustomUpdate(float deltaTime);

  // Interval − Elapsed, within 0..Interval.
  float GetRemainingTime() const;

  const SchedulerTarget& Target() const { return target_; }
  const Action& Method() const { return method_; }
  float Interval() const { return interval_; }
  void SetInterval(float seconds) { interval_ = seconds; }
  float Elapsed() const { return static_cast<float>(elapsed_); }
  void SetElapsed(float seconds) { elapsed_ = seconds; }
  bool AutoRemove() const { return autoRemove_; }
  void SetAutoRemove(bool value) { autoRemove_ = value; }
  bool Paused() const { return paused_; }
  void SetPaused(bool value) { paused_ = value; }
  bool IsNeedUnscaledDeltaTime() const { return isNeedUnscaledDeltaTime_; }

  // Whether the task can still fire: it belongs to a scheduler and has not been cancelled there.
  bool IsScheduled() const { return owner_.Get() != nullptr && place_ != Place::None && !cancelled_; }

 private:
  friend class Scheduler;
  friend class detail::TaskIndex;

  bool Matches(const SchedulerTarget& target) const { return target_ == target; }
  bool ReachedInterval() const;

  SchedulerTarget target_;
  Action method_;
  float interval_ = 0;
  // Summed in double and compared with a microsecond-scale tolerance: 120 frames of 1/60 s summed in
  // float fall short of 2 s, and a delay would fire a frame late.
  double elapsed_ = 0;
  bool autoRemove_ = false;
  bool paused_ = false;
  bool isNeedUnscaledDeltaTime_ = false;

  // Bookkeeping of the owning scheduler: which of its lists holds the task, and where.
  enum class Place : std::uint8_t { None, Pending, Active };
  engine::Ref<Scheduler> owner_;
  std::list<std::shared_ptr<SchedulerTask>>::iterator position_;  // valid unless place_ is None
  Place place_ = Place::None;
  bool cancelled_ = false;  // waiting in the owner's remove list
  // The owner's chain of tasks with this target and callback.
  SchedulerTask* indexPrev_ = nullptr;
  SchedulerTask* indexNext_ = nullptr;
  bool indexed_ = false;
};

}  // namespace tapfit
