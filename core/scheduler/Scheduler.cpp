#include "core/scheduler/Scheduler.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/object/Guarded.h"
#include "engine/time/Time.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// Delegates carry no names; the target's name says whose callback it is.
std::string CallbackText(const SchedulerTask& task) {
  if (const engine::Object* target = task.Target().EngineObject()) return "Action of " + target->Name();
  return "Action";
}

// A callback's failure is a diagnostic of the system like any other: it goes through the debug gate.
void ReportThroughGate(std::string_view message, const engine::Object* context) {
  CustomDebug::LogError(message, context);
}

void WarnIfItCannotRun(const SchedulerTarget& target, const SchedulerTask::Action& selector) {
  if (target.IsNone()) CustomDebug::LogWarning("Scheduler: a task without a target never runs");
  if (!selector) CustomDebug::LogWarning("Scheduler: a task without a callback never runs");
}

}  // namespace

float Scheduler::Checked(float seconds, const char* what) {
  if (!std::isnan(seconds)) return seconds;
  CustomDebug::LogWarning(std::string("Scheduler: ") + what + " is not a number; using 0");
  return 0.0f;
}

Scheduler::TaskPtr Scheduler::CallMethodWithDelay(SchedulerTarget target, Action selector, float delay,
                                                  bool isNeedUnscaledDeltaTime) {
  WarnIfItCannotRun(target, selector);
  auto task = std::make_shared<SchedulerTask>(std::move(target), std::move(selector), Checked(delay, "delay"),
                                              isNeedUnscaledDeltaTime, true);
  Append(task);
  return task;
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Action selector, float pInterval,
                               bool isNeedUnscaledDeltaTime) {
  const float interval = Checked(pInterval, "interval");
  bool matched = false;
  index_.ForEach(target, selector, [&](SchedulerTask& task) {
    // A task cancelled since the last pass is on its way out; changing it would lose this request.
    if (task.cancelled_) return;
    CustomDebug::LogFormat("Scheduler: update interval for method {0} from: {1} to: {2}", CallbackText(task),
                           task.interval_, interval);
    task.interval_ = interval;
    task.elapsed_ = 0;
    matched = true;
  });
  if (matched) return;
  WarnIfItCannotRun(target, selector);
  Append(std::make_shared<SchedulerTask>(std::move(target), std::move(selector), interval,
                                         isNeedUnscaledDeltaTime, false));
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Action selector) {
  ScheduleMethod(std::move(target), std::move(selector), 0.0f, false);
}

void Scheduler::UnscheduleTask(const TaskPtr& unTask) {
  if (!unTask || unTask->owner_.Get() != this || unTask->place_ == SchedulerTask::Place::None) return;
  if (unTask->cancelled_) return;
  unTask->cancelled_ = true;
  removeList.push_back(unTask);
}

void Scheduler::UnscheduleMethod(const SchedulerTarget& target, const Action& selector) {
  index_.ForEach(target, selector, [&](SchedulerTask& task) { UnscheduleTask(task.shared_from_this()); });
}

void Scheduler::UnscheduleAllMethodForTarget(const SchedulerTarget& target) {
  ForEachOfTarget(target, [&](SchedulerTask& task) { UnscheduleTask(task.shared_from_this()); });
}

void Scheduler::PauseMethod(const SchedulerTarget& target, const Action& selector) {
  SetPaused(target, &selector, true);
}

void Scheduler::UnpauseMethod(const SchedulerTarget& target, const Action& selector) {
  SetPaused(target, &selector, false);
}

void Scheduler::PauseAllMethodForTarget(const SchedulerTarget& target) {
  SetPaused(target, nullptr, true);
}

void Scheduler::UnpauseAllMethodForTarget(const SchedulerTarget& target) {
  SetPaused(target, nullptr, false);
}

void Scheduler::SetPaused(const SchedulerTarget& target, const Action* selector, bool paused) {
  const auto set = [&](SchedulerTask& task) { task.paused_ = paused; };
  if (selector) {
    index_.ForEach(target, *selector, set);
  } else {
    ForEachOfTarget(target, set);
  }
}

// Active tasks first, then pending ones: the order they were added in, as the index keeps it too.
template <class Op>
void Scheduler::ForEachOfTarget(const SchedulerTarget& target, Op&& op) {
  for (TaskList* list : {&schedulers, &addList}) {
    for (const TaskPtr& task : *list) {
      if (task->Matches(target)) op(*task);
    }
  }
}

void Scheduler::Append(const TaskPtr& task) {
  task->owner_ = engine::Ref<Scheduler>(this);
  task->position_ = addList.insert(addList.end(), task);
  task->place_ = SchedulerTask::Place::Pending;
  index_.Add(*task);
}

void Scheduler::Update() {
  // A callback that steps the engine must not start a pass inside this one.
  if (running_) return;
  ApplyAdds();
  ApplyRemovals();
  RunTasks();
}

void Scheduler::ApplyAdds() {
  if (addList.empty()) return;
  for (const TaskPtr& task : addList)
    task->place_ = SchedulerTask::Place::Active;
  // Splicing keeps each task's position valid, now in the active list.
  schedulers.splice(schedulers.end(), addList);
}

void Scheduler::ApplyRemovals() {
  if (removeList.empty()) return;
  // By index: dropping a task may run destructors of its callback's captures, which may schedule and
  // cancel more. A task they schedule and cancel waits for the next pass like any other.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < removeList.size(); ++i) {
    TaskPtr task = removeList[i];
    if (task->place_ == SchedulerTask::Place::Active) Drop(task->position_);
    if (task->place_ == SchedulerTask::Place::Pending) removeList[kept++] = std::move(task);
  }
  removeList.resize(kept);
}

void Scheduler::RunTasks() {
  const float deltaTime = engine::Time::DeltaTime();
  const float unscaledDeltaTime = engine::Time::UnscaledDeltaTime();
  const engine::Ref<Scheduler> self(this);
  TaskList graveyard;  // declared before the loop, so it outlives a callback that destroys this scheduler
  passGraveyard_ = &graveyard;
  running_ = true;
  // Nothing but this loop erases from `schedulers` during the pass (changes wait in the other lists),
  // so the next position stays valid across a callback.
  for (auto it = schedulers.begin(); it != schedulers.end();) {
    const auto next = std::next(it);
    SchedulerTask& task = **it;
    if (task.target_.IsDestroyed()) {
      Drop(it);
      it = next;
      continue;
    }
    engine::Guarded(
        self, "Scheduler: a scheduled callback",
        [&] { task.CustomUpdate(task.isNeedUnscaledDeltaTime_ ? unscaledDeltaTime : deltaTime); },
        &ReportThroughGate);
    if (!self) return;  // a callback destroyed the scheduler outright; `graveyard` holds its tasks
    it = next;
  }
  running_ = false;
  passGraveyard_ = nullptr;
}

void Scheduler::Drop(TaskList::iterator position) {
  (*position)->place_ = SchedulerTask::Place::None;
  index_.Remove(**position);
  schedulers.erase(position);
}

void Scheduler::OnDestroy() {
  SingletonBehaviour<Scheduler>::OnDestroy();
  // Moved out first: destroying a callback may call back into this scheduler.
  TaskList active = std::move(schedulers);
  TaskList pending = std::move(addList);
  std::vector<TaskPtr> cancelled = std::move(removeList);
  schedulers.clear();
  addList.clear();
  removeList.clear();
  index_.Clear();
  for (TaskList* list : {&active, &pending}) {
    for (const TaskPtr& task : *list)
      task->place_ = SchedulerTask::Place::None;
  }
  if (passGraveyard_) passGraveyard_->splice(passGraveyard_->end(), active);
}

}  // namespace tapfit
