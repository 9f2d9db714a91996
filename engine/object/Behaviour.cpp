/*
 * Passes enabling to Lifecycle and routines to the current engine's frame loop, with this
 * component as their owner.
 */
#include "engine/object/Behaviour.h"

#include "engine/Engine.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

Behaviour::~Behaviour() {
  // A behaviour freed without its destruction calls (engine shutdown) must still leave the lists.
  if (Engine* engine = Engine::CurrentOrNull(); engine && (registered_ || startQueued_)) {
    engine->GetFrameLoop().Unregister(this);
    engine->GetFrameLoop().StopAllCoroutines(this);
  }
}

void Behaviour::SetEnabled(bool enabled) {
  Lifecycle::SetEnabled(this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
  // Follows the OnEnable and OnDisable calls actually made, not the enabled_ flag.
  return enableCalled_ && !destroyed_;
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  // The refused routine is destroyed without running, as it starts suspended, and the empty handle
  // reads as not running.
  if (!GetGameObject()->ActiveInHierarchy() || destroyed_) return {};
  return Engine::Current().GetFrameLoop().StartCoroutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
  // The handle alone picks the routine; this component is not passed along.
  Engine::Current().GetFrameLoop().StopCoroutine(handle);
}

void Behaviour::StopAllCoroutines() {
  Engine::Current().GetFrameLoop().StopAllCoroutines(this);
}

}  // namespace engine
