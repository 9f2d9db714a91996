#pragma once
// Internal to the animation module: advances every active animator once a frame, from one handler in
// the frame's animation phase (after the tweens, before the late-frame calls), in creation order.
//
// Animators join and leave through a hook list rather than each subscribing to the phase: a phase
// event copies its whole handler list on every subscription, so a screen full of animated cells would
// pay for each one in proportion to all the others. Joining and leaving here cost the same whatever the
// count, also while the pass runs (a join takes effect from the next frame).

#include <cstddef>

#include "engine/base/EngineModule.h"
#include "engine/object/HookList.h"

namespace engine {

class Animator;

class AnimatorModule : public EngineModule {
 public:
  // The module of the running engine, made on first use; throws InvalidOperationError without one.
  static AnimatorModule& Instance();
  // The module if it was made, else nullptr; never makes one.
  static AnimatorModule* Existing();

  explicit AnimatorModule(Engine& engine);
  ~AnimatorModule() override;
  AnimatorModule(const AnimatorModule&) = delete;
  AnimatorModule& operator=(const AnimatorModule&) = delete;

  void Add(Animator* animator) { animators_.Add(animator); }
  void Remove(Animator* animator) { animators_.Remove(animator); }
  std::size_t Count() const { return animators_.Count(); }

 private:
  void OnAnimationPhase();

  Engine* engine_;
  HookList<Animator> animators_;
};

}  // namespace engine
