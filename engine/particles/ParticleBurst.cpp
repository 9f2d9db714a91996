/*
 * Emits particles in world space and steps them from a pool that Play reserves. Play resets the
 * cycle and hooks the burst into ParticleBursts, whose frame step calls Simulate; that ages the
 * live particles first, then emits the ones now due. A one-shot burst unhooks itself once its last
 * particle has died, while a looping one runs until Stop. cycleTime_ and emitted_ describe the
 * current cycle and have to be reset together.
 */
#include "engine/particles/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleBursts.h"

namespace engine {

void ParticleBurst::Play() {
  particles_.clear();
  // A negative count reads as 0 and leaves the burst not playing.
  const int perCycle = std::max(count, 0);
  // Looping cycles overlap when particles outlive a cycle: the pool holds every cycle still alive.
  const int cyclesAlive = looping ? static_cast<int>(std::ceil(lifetime / CycleSeconds())) + 1 : 1;
  // With count 20, lifetime 0.8 and duration 0.5, looping gives ceil(1.6) + 1 = 3 cycles, so 60
  // slots.
  particles_.reserve(static_cast<std::size_t>(perCycle) * static_cast<std::size_t>(std::max(cyclesAlive, 1)));
  cycleTime_ = 0;
  emitted_ = 0;
  playing_ = perCycle > 0 && lifetime > 0;
  if (playing_) Hook();
}

void ParticleBurst::Stop() {
  particles_.clear();
  playing_ = false;
  Unhook();
}

void ParticleBurst::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
  Stop();
}

void ParticleBurst::OnDestroy() {
  Unhook();
}

float ParticleBurst::CycleSeconds() const {
  const float cycle = duration > 0 ? duration : lifetime;
  // The floor keeps the division in Play finite when duration and lifetime are both 0.
  return std::max(cycle, 1e-3f);
}

void ParticleBurst::Simulate(float deltaSeconds) {
  if (!playing_) return;
  Age(deltaSeconds);
  cycleTime_ += deltaSeconds;
  const int perCycle = std::max(count, 0);
  const float progress = duration > 0 ? std::min(cycleTime_ / duration, 1.0f) : 1.0f;
  // Emits the shortfall against the running total: count 20 at a quarter of the duration makes 5
  // due, so 2 more if 3 are out.
  Emit(static_cast<int>(static_cast<float>(perCycle) * progress) - emitted_);
  if (looping && cycleTime_ >= CycleSeconds()) {
    // Subtracting instead of zeroing carries the overshoot into the next cycle, so the rhythm does
    // not drift with the frame rate.
    cycleTime_ -= CycleSeconds();
    emitted_ = 0;
  }
  if (!looping && emitted_ >= perCycle && particles_.empty()) {
    playing_ = false;
    Unhook();
  }
}

void ParticleBurst::Age(float deltaSeconds) {
  const Vector3 fall = Vector3::Down() * (gravity * deltaSeconds);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.age += deltaSeconds;
    if (particle.age >= lifetime) {
      // Order does not matter for drawing: the last one takes the place of the dead one.
      particle = particles_.back();
      particles_.pop_back();
      // The index stays put because the particle moved into this slot has not been stepped yet.
      continue;
    }
    particle.velocity = particle.velocity + fall;
    particle.position = particle.position + particle.velocity * deltaSeconds;
    const float t = particle.age / lifetime;
    particle.size = Mathf::Lerp(startSize, endSize, t);
    particle.color = Color::Lerp(startColor, endColor, t);
    ++i;
  }
}

void ParticleBurst::Emit(int howMany) {
  if (howMany <= 0) return;
  const Transform* transform = GetTransform();
  const Vector3 origin = transform->Position();
  const Quaternion rotation = transform->Rotation();
  // Directions uniform over the cap of the cone: the cosine of the angle from up is uniform in
  // [cos spread, 1].
  const float minCos = Mathf::Cos(std::clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
  RandomSource& random = Random::Default();
  for (int i = 0; i < howMany; ++i, ++emitted_) {
    // Growing the vector here would allocate in mid-frame. A dropped particle still advances
    // emitted_, so it is not retried on the next frame.
    if (particles_.size() == particles_.capacity()) {
      if (!warnedFull_)
        Log::Warning(
            "ParticleBurst: the pool is full (settings changed while playing); particles are dropped.", this);
      warnedFull_ = true;
      continue;
    }
    const float cosine = random.Range(minCos, 1.0f);
    // Rounding can push the difference just below 0, which would make the root NaN.
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    const float around = random.Range(0.0f, 2.0f * Mathf::PI);
    const Vector3 direction =
        rotation * Vector3(sine * Mathf::Cos(around), cosine, sine * Mathf::Sin(around));
    Particle particle;
    particle.position = origin;
    particle.velocity = direction * random.Range(speedMin, speedMax);
    particle.size = startSize;
    particle.color = startColor;
    particles_.push_back(particle);
  }
}

void ParticleBurst::Hook() {
  // Replaying a hooked burst must not add it twice.
  if (hooked_ || !Engine::CurrentOrNull()) return;
  hooked_ = true;
  ParticleBursts::Instance().Add(this);
}

void ParticleBurst::Unhook() {
  if (!hooked_) return;
  hooked_ = false;
  // Existing() avoids creating the module just to leave it.
  if (ParticleBursts* module = ParticleBursts::Existing()) module->Remove(this);
}

}  // namespace engine
