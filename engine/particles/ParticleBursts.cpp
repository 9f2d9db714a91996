/*
 * Ties the burst list to the frame loop: the constructor subscribes OnEffectsPhase and the
 * destructor removes it, so the loop holds no call into a dead module.
 */
#include "engine/particles/ParticleBursts.h"

#include "engine/Engine.h"
#include "engine/object/FrameLoop.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/time/Time.h"

namespace engine {

ParticleBursts& ParticleBursts::Instance() {
  return Engine::Current().Module<ParticleBursts>();
}

ParticleBursts* ParticleBursts::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<ParticleBursts>() : nullptr;
}

ParticleBursts::ParticleBursts(Engine& engine) : engine_(&engine) {
  engine.GetFrameLoop()
      .Phase(FramePhase::Effects)
      .Add(Delegate<void()>(this, &ParticleBursts::OnEffectsPhase));
}

ParticleBursts::~ParticleBursts() {
  engine_->GetFrameLoop()
      .Phase(FramePhase::Effects)
      .Remove(Delegate<void()>(this, &ParticleBursts::OnEffectsPhase));
}

void ParticleBursts::OnEffectsPhase() {
  const float delta = Time::DeltaTime();
  // Simulate may unhook a finished burst, which calls Remove on this list during the walk, so
  // ForEach has to tolerate that.
  bursts_.ForEach([delta](ParticleBurst* burst) { burst->Simulate(delta); });
}

}  // namespace engine
