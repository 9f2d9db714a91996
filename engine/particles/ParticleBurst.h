#pragma once
// A small burst of particles from its object: `count` of them thrown out in a cone around the object's
// up direction, falling under gravity, shrinking and fading from their start to their end size and colour
// over their lifetime. Particles live in world space, so moving the object later leaves them where they
// flew. Draws come from the randomness of engine::Random, so a seeded run replays the same burst.
//   {"$type": "ParticleBurst", "count": 24, "lifetime": 0.8, "speedMin": 2, "speedMax": 4,
//    "spreadAngle": 35, "gravity": 6, "startSize": 0.25, "endSize": 0,
//    "startColor": [1, 0.9, 0.4, 1], "endColor": [1, 0.6, 0.2, 0]}
//
// The particles sit in a pool sized when the burst starts, so its frames allocate nothing.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Particle {
  Vector3 position;  // world space
  Vector3 velocity;
  float age = 0;   // seconds since emitted
  float size = 0;  // world units across
  Color color;
};

class ParticleBurst : public Behaviour {
 public:
  // Editor data.
  int count = 20;         // particles a burst emits (each `duration` when looping)
  float lifetime = 0.8f;  // seconds each particle lives
  float speedMin = 2.0f;  // starting speed, drawn in [speedMin, speedMax]
  float speedMax = 4.0f;
  float spreadAngle = 30.0f;  // degrees between the object's up and the cone's edge; 180 is every way
  float gravity = 9.81f;      // downward acceleration, world units per second squared
  float startSize = 0.2f;
  float endSize = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  bool playOnEnable = true;
  float duration = 0.0f;  // seconds over which `count` is emitted; 0 emits them all at once
  bool looping = false;   // emit again each cycle (`duration`, or `lifetime` when duration is 0)

  // Starts a burst from the beginning; particles of an earlier one are dropped.
  void Play();
  // Ends the burst and drops its particles.
  void Stop();
  // Emitting, or particles still alive.
  bool IsPlaying() const { return playing_; }

  // The live particles, for drawing; valid until the next frame's particle step.
  std::span<const Particle> Particles() const { return particles_; }
  // The pool's size: the most particles this burst can have alive at once.
  std::size_t Capacity() const { return particles_.capacity(); }

  // Advances the burst by `deltaSeconds`: the particles age and move, then the due ones are emitted. The
  // engine calls it once a frame while the burst plays.
  void Simulate(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Emit(int howMany);
  void Age(float deltaSeconds);
  float CycleSeconds() const;
  void Hook();
  void Unhook();

  std::vector<Particle> particles_;
  float cycleTime_ = 0;  // seconds into the current emission cycle
  int emitted_ = 0;      // particles emitted in the current cycle
  bool playing_ = false;
  bool hooked_ = false;
  bool warnedFull_ = false;

  REFLECT_DERIVED(ParticleBurst, Behaviour, FIELD(count), FIELD(lifetime), FIELD(speedMin), FIELD(speedMax),
                  FIELD(spreadAngle), FIELD(gravity), FIELD(startSize), FIELD(endSize), FIELD(startColor),
                  FIELD(endColor), FIELD(playOnEnable), FIELD(duration), FIELD(looping))
};

}  // namespace engine
