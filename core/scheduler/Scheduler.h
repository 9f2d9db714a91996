#pragma once
// Runs callbacks after a delay or repeatedly at an interval, in scaled game time or unscaled real time
// chosen per task. Every change to the set of tasks waits for the start of the next pass (adds first,
// then removals), so callbacks may schedule and cancel freely while the pass runs them. Main thread only.
//
// A task whose target is an engine object that has since been destroyed never fires again and is
// dropped at the next pass: its callback is as a rule bound to that object, and nothing can match it
// any more. A callback that must outlive a scene object should name another target.

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "core/scheduler/SchedulerTarget.h"
#include "core/scheduler/SchedulerTask.h"
#include "core/scheduler/detail/TaskIndex.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/event/Delegate.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class Scheduler : public SingletonBehaviour<Scheduler> {
 public:
  using Action = SchedulerTask::Action;
  using TaskPtr = std::shared_ptr<SchedulerTask>;

  // A one-shot task, run in the first pass after `delay` seconds have accumulated (a delay of 0 or less:
  // the next pass, never within this call). Each call adds a task.
  TaskPtr CallMethodWithDelay(SchedulerTarget target, Action selector, float delay,
                              bool isNeedUnscaledDeltaTime);

  // A repeating task. When one with this target and callback is scheduled already, its interval is
  // changed and its time restarts (its time mode stays) instead.
  void ScheduleMethod(SchedulerTarget target, Action selector, float pInterval, bool isNeedUnscaledDeltaTime);
  // Every pass, in scaled time.
  void ScheduleMethod(SchedulerTarget target, Action selector);

  // Cancellations take effect at the next pass; a task that is not scheduled here is ignored.
  void UnscheduleTask(const TaskPtr& unTask);
  void UnscheduleMethod(const SchedulerTarget& target, const Action& selector);
  void UnscheduleAllMethodForTarget(const SchedulerTarget& target);

  // Pausing acts at once on active and pending tasks; time spent paused is not counted.
  void PauseMethod(const SchedulerTarget& target, const Action& selector);
  void UnpauseMethod(const SchedulerTarget& target, const Action& selector);
  void PauseAllMethodForTarget(const SchedulerTarget& target);
  void UnpauseAllMethodForTarget(const SchedulerTarget& target);

  // Tasks that took part in the last pass, and tasks waiting for the next one.
  std::size_t ActiveTaskCount() const { return schedulers.size(); }
  std::size_t PendingTaskCount() const { return addList.size(); }

 protected:
  // The processing pass.
  void Update() override;
  void OnDestroy() override;

 private:
  using TaskList = std::list<TaskPtr>;

  void Append(const TaskPtr& task);
  void ApplyAdds();
  void ApplyRemovals();
  void RunTasks();
  void Drop(TaskList::iterator position);
  template <class Op>
  void ForEachOfTarget(const SchedulerTarget& target, Op&& op);
  void SetPaused(const SchedulerTarget& target, const Action* selector, bool paused);
  static float Checked(float seconds, const char* what);

  TaskList schedulers;  // active, in the order they were added
  TaskList addList;     // scheduled since the last pass
  // Cancelled since the last pass. A vector: its capacity stays, so cancelling allocates nothing once warm.
  std::vector<TaskPtr> removeList;
  // Every task of the lists above by target and callback, so naming one is not a scan.
  detail::TaskIndex index_;

  bool running_ = false;  // a pass is calling tasks
  // During a pass: where OnDestroy leaves the tasks, so the running callback is not freed under itself.
  // The pass owns that list and frees it once the callback has returned.
  TaskList* passGraveyard_ = nullptr;

  REFLECT_DERIVED(Scheduler, SingletonBehaviour<Scheduler>)
};

}  // namespace tapfit
