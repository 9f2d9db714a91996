/*
 * Drives the per-frame calls into behaviours, steps coroutines and carries out delayed
 * destructions. Register puts a behaviour into one list per hook bit, and the Run passes skip
 * members whose Start has not run, so RunStarts must come first for a new behaviour. A coroutine
 * runs inside StartCoroutine up to its first wait, then rests in routines_ until a later pass
 * resumes it. Game code may call back in from these passes, so stops and removals leave marks or
 * empty slots that are cleared later.
 */
#include "engine/object/FrameLoop.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Clock.h"

namespace engine {
FrameLoop::FrameLoop(Clock& clock) : clock_(clock) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::Register(Behaviour* behaviour) {
  // HookList does not check for duplicates, so a second Add would make each pass call the
  // behaviour twice.
  if (behaviour->registered_) return;
  behaviour->registered_ = true;
  const std::uint32_t hooks = behaviour->hooks_;
  if (hooks & kHookUpdate) update_.Add(behaviour);
  if (hooks & kHookLateUpdate) lateUpdate_.Add(behaviour);
  if (hooks & kHookFixedUpdate) fixedUpdate_.Add(behaviour);
  if (hooks & kHookOnGUI) gui_.Add(behaviour);
}

void FrameLoop::Unregister(Behaviour* behaviour) {
  // A queued start has its own flag, so this comes before the registered_ check. Slots become null
  // instead of being erased because RunStarts may be walking startBatch_ by index.
  if (behaviour->startQueued_) {
    std::replace(startQueue_.begin(), startQueue_.end(), behaviour, static_cast<Behaviour*>(nullptr));
    std::replace(startBatch_.begin(), startBatch_.end(), behaviour, static_cast<Behaviour*>(nullptr));
    behaviour->startQueued_ = false;
  }
  if (!behaviour->registered_) return;
  behaviour->registered_ = false;
  const std::uint32_t hooks = behaviour->hooks_;
  if (hooks & kHookUpdate) update_.Remove(behaviour);
  if (hooks & kHookLateUpdate) lateUpdate_.Remove(behaviour);
  if (hooks & kHookFixedUpdate) fixedUpdate_.Remove(behaviour);
  if (hooks & kHookOnGUI) gui_.Remove(behaviour);
}

void FrameLoop::QueueStart(Behaviour* behaviour) {
  if (behaviour->startQueued_) return;
  behaviour->startQueued_ = true;
  startQueue_.push_back(behaviour);
}

void FrameLoop::RunStarts() {
  // Components created by a Start get theirs in the same pass, before their first frame call.
  while (!startQueue_.empty()) {
    // After the swap, a Start that queues more behaviours appends to startQueue_ while the batch
    // being walked stays still.
    startBatch_.swap(startQueue_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Behaviour* behaviour = startBatch_[i];
      if (!behaviour) continue;
      behaviour->startQueued_ = false;
      if (behaviour->started_ || !behaviour->IsActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws is not repeated and the behaviour still gets
      // its per-frame calls.
      behaviour->started_ = true;
      Guarded(behaviour, "Start", [&] { behaviour->Start(); });
    }
    startBatch_.clear();
  }
}

void FrameLoop::RunUpdate() {
  // b is the list's own entry, which turns null if the call unregisters the behaviour; through
  // FrameSlot the guard reads that entry after an exception.
  update_.ForEach([](Behaviour*& b) {
    if (b->started_ && b->IsActiveAndEnabled())
      Guarded(FrameSlot<Behaviour>{b}, "Update", [&] { b->Update(); });
  });
}

void FrameLoop::RunFixedUpdate() {
  fixedUpdate_.ForEach([](Behaviour*& b) {
    if (b->started_ && b->IsActiveAndEnabled())
      Guarded(FrameSlot<Behaviour>{b}, "FixedUpdate", [&] { b->FixedUpdate(); });
  });
}

void FrameLoop::RunLateUpdate() {
  lateUpdate_.ForEach([](Behaviour*& b) {
    if (b->started_ && b->IsActiveAndEnabled())
      Guarded(FrameSlot<Behaviour>{b}, "LateUpdate", [&] { b->LateUpdate(); });
  });
}

void FrameLoop::RunGUI() {
  gui_.ForEach([](Behaviour*& b) {
    if (b->started_ && b->IsActiveAndEnabled())
      Guarded(FrameSlot<Behaviour>{b}, "OnGUI", [&] { b->OnGUI(); });
  });
}

CoroutineHandle FrameLoop::StartCoroutine(Behaviour* owner, Coroutine routine) {
  if (!routine.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->stack.push_back(routine.Release());
  CoroutineHandle handle(state);
  // The first step runs before the state is listed, so a routine that ends without waiting is
  // never stored.
  Resume(*state);
  if (!state->finished) routines_.push_back(std::move(state));
  return handle;
}

void FrameLoop::StopCoroutine(const CoroutineHandle& handle) {
  if (auto state = handle.State().lock()) {
    // Only marked here: a routine may stop itself while its own frame is still executing.
    state->finished = true;
    routinesDirty_ = true;
  }
}

void FrameLoop::StopAllCoroutines(const Behaviour* owner) {
  for (auto& state : routines_) {
    if (state->owner == owner && !state->finished) {
      state->finished = true;
      routinesDirty_ = true;
    }
  }
}

std::size_t FrameLoop::RunningRoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& state) { return !state->finished; }));
}

// Runs the top of the stack until it waits, fails or is stopped. If A awaits B, the stack is A, B:
// when B is done it is popped and A resumes in the same call; when A is done too, the state is
// finished.
void FrameLoop::Resume(RoutineState& state) {
  while (!state.finished && !state.stack.empty()) {
    Coroutine::Handle top = state.Top();
    top.promise().wait = WaitRequest{};
    top.resume();
    // An error ends the whole stack; routines awaiting this one are not resumed and cannot catch
    // it.
    if (top.promise().error) {
      ReportGameError(static_cast<const Behaviour*>(state.owner), "Coroutine", top.promise().error);
      state.finished = true;
      return;
    }
    if (state.finished) return;  // stopped from inside its own body
    if (top.done()) {
      top.destroy();
      state.stack.pop_back();
      if (state.stack.empty()) state.finished = true;
      continue;  // the awaiting routine goes on at once
    }
    WaitRequest& wait = top.promise().wait;
    if (wait.kind == WaitKind::Routine) {
      state.stack.push_back(Coroutine::Handle::from_address(wait.child.address()));
      wait.child = {};
      continue;
    }
    // A wait begun in frame 10 is not ready before frame 11, even for zero seconds. At game time
    // 5.0, a wait of 2 seconds sets the deadline to 7.0.
    state.resumeAfterFrame = clock_.FrameCount();
    if (wait.kind == WaitKind::GameSeconds) state.deadline = clock_.GameTime() + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) state.deadline = clock_.RealtimeSinceStartup() + wait.seconds;
    return;
  }
  state.finished = true;
}

bool FrameLoop::IsReady(const RoutineState& state) const {
  if (state.finished || state.stack.empty()) return false;
  const WaitRequest& wait = state.Top().promise().wait;
  // Left to RunEndOfFrameRoutines, which ignores the frame number and can resume a routine in the
  // frame its wait began.
  if (wait.kind == WaitKind::EndOfFrame) return false;
  if (clock_.FrameCount() <= state.resumeAfterFrame) return false;
  switch (wait.kind) {
    case WaitKind::GameSeconds:
      return clock_.GameTime() >= state.deadline;
    case WaitKind::RealSeconds:
      return clock_.RealtimeSinceStartup() >= state.deadline;
    case WaitKind::Until:
      return !wait.condition || wait.condition();
    default:
      return true;
  }
}

void FrameLoop::RunRoutines() {
  CompactRoutines();
  // Routines started during the pass land beyond this count and wait for a later one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Hold the state: a routine may start others, which can move the vector.
    RoutineState* state = routines_[i].get();
    // If the condition throws, ready stays false and the condition is tried again in the next
    // pass.
    bool ready = false;
    Guarded(static_cast<const Behaviour*>(state->owner), "Coroutine wait condition",
            [&] { ready = IsReady(*state); });
    if (ready) Resume(*state);
  }
  CompactRoutines();
}

void FrameLoop::RunEndOfFrameRoutines() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState* state = routines_[i].get();
    if (state->finished || state->stack.empty()) continue;
    if (state->Top().promise().wait.kind == WaitKind::EndOfFrame) Resume(*state);
  }
  CompactRoutines();
}

void FrameLoop::CompactRoutines() {
  // Resume does not set routinesDirty_, so the scan finds routines that ended by themselves.
  const bool anyFinished = routinesDirty_ || std::any_of(routines_.begin(), routines_.end(),
                                                         [](const auto& state) { return state->finished; });
  if (!anyFinished) return;
  routinesDirty_ = false;
  std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

void FrameLoop::QueueDestroy(Object* object, double atGameTime) {
  destroys_.push_back({Ref<Object>(object), atGameTime});
}

void FrameLoop::RunDestroys() {
  // Destruction calls may destroy more; those due now go in the same pass, up to a bound, so a
  // destruction call that always destroys another object cannot hang the frame.
  for (int round = 0; !destroys_.empty(); ++round) {
    const double now = clock_.GameTime();
    // Due entries move to the back, each group keeping its order: at time 5, entries for 4, 9 and
    // 5 become 9, 4, 5, with due at the 4.
    auto due = std::stable_partition(destroys_.begin(), destroys_.end(),
                                     [now](const PendingDestroy& entry) { return entry.atGameTime > now; });
    if (due == destroys_.end()) break;
    if (round == kMaxDestroyRounds) {
      Log::Warning("Destruction calls were still destroying objects after " +
                   std::to_string(kMaxDestroyRounds) + " rounds; " + std::to_string(destroys_.end() - due) +
                   " wait for the next frame.");
      break;
    }
    destroyBatch_.clear();
    // Moved out first, since a destruction call may queue another, and growing destroys_ would
    // invalidate a loop over it.
    std::move(due, destroys_.end(), std::back_inserter(destroyBatch_));
    destroys_.erase(due, destroys_.end());
    for (PendingDestroy& entry : destroyBatch_) {
      if (Object* object = entry.object.Get()) Lifecycle::DestroyImmediate(object);
    }
  }
  destroyBatch_.clear();
}

template <class Call>
void FrameLoop::ForEachLiveBehaviour(const char* what, Call&& call) {
  std::vector<Behaviour*> found;
  FindObjectsOfType<Behaviour>(found);
  // A call may destroy a behaviour later in the list; its Ref then gives null and it is skipped.
  const std::vector<Ref<Behaviour>> behaviours(found.begin(), found.end());
  for (const Ref<Behaviour>& behaviour : behaviours) {
    Behaviour* b = behaviour.Get();
    if (b && b->IsActiveAndEnabled()) Guarded(b, what, [&] { call(*b); });
  }
}

void FrameLoop::SendApplicationPause(bool paused) {
  ForEachLiveBehaviour("OnApplicationPause", [&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void FrameLoop::SendApplicationFocus(bool focused) {
  ForEachLiveBehaviour("OnApplicationFocus", [&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void FrameLoop::SendApplicationQuit() {
  ForEachLiveBehaviour("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace engine
