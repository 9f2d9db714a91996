#pragma once
// Holds what each frame calls: the behaviours with per-frame hooks (in creation order), the start
// queue, running routines, pending destructions, and the handlers that engine modules (input,
// physics, tweens, rendering) hook into the frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Coroutine.h"
#include "engine/object/HookList.h"

namespace engine {

class Behaviour;
class Clock;

enum class FramePhase { Input, FixedStep, Tweens, Animation, Effects, Layout, Render, EndOfFrame, Count };

class FrameLoop {
 public:
  explicit FrameLoop(Clock& clock);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Engine modules hook in here; handlers run in the order they were added.
  Event<>& Phase(FramePhase phase) { return phases_[static_cast<int>(phase)]; }

  void RunPhase(FramePhase phase) const { phases_[static_cast<int>(phase)].Raise(); }
  void RunStarts();
  void RunUpdate();
  void RunFixedUpdate();
  void RunLateUpdate();
  void RunGUI();
  void RunRoutines();
  void RunEndOfFrameRoutines();
  void RunDestroys();

  // Platform notices for every active and enabled behaviour, in scene order.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Called by the lifecycle.
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void QueueStart(Behaviour* behaviour);
  void QueueDestroy(Object* object, double atGameTime);

  CoroutineHandle StartCoroutine(Behaviour* owner, Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines(const Behaviour* owner);
  std::size_t RunningRoutineCount() const;

 private:
  struct PendingDestroy {
    Ref<Object> object;
    double atGameTime;
  };

  template <class Call>
  void ForEachLiveBehaviour(const char* what, Call&& call);
  void Resume(RoutineState& state);
  bool IsReady(const RoutineState& state) const;
  void CompactRoutines();

  Clock& clock_;
  Event<> phases_[static_cast<int>(FramePhase::Count)];
  HookList<Behaviour> update_;  // the behaviours of each per-frame hook
  HookList<Behaviour> lateUpdate_;
  HookList<Behaviour> fixedUpdate_;
  HookList<Behaviour> gui_;
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> startBatch_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  // Rounds of destruction calls that destroy more, run in one frame before the rest waits.
  static constexpr int kMaxDestroyRounds = 64;
  std::vector<PendingDestroy> destroys_;
  std::vector<PendingDestroy> destroyBatch_;
  bool routinesDirty_ = false;
};

}  // namespace engine
