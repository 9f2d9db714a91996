#include "engine/anim/detail/AnimatorModule.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/object/FrameLoop.h"

namespace engine {

AnimatorModule& AnimatorModule::Instance() {
  return Engine::Current().Module<AnimatorModule>();
}

AnimatorModule* AnimatorModule::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<AnimatorModule>() : nullptr;
}

AnimatorModule::AnimatorModule(Engine& engine) : engine_(&engine) {
  engine.GetFrameLoop()
      .Phase(FramePhase::Animation)
      .Add(Delegate<void()>(this, &AnimatorModule::OnAnimationPhase));
}

AnimatorModule::~AnimatorModule() {
  engine_->GetFrameLoop()
      .Phase(FramePhase::Animation)
      .Remove(Delegate<void()>(this, &AnimatorModule::OnAnimationPhase));
}

void AnimatorModule::OnAnimationPhase() {
  // An animator's events may destroy or disable others: they leave the list, and are skipped, at once.
  animators_.ForEach([](Animator* animator) { animator->OnFrame(); });
}

}  // namespace engine
