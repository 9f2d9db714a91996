#pragma once
// A seedable uniform random generator (xoshiro128**), bit-for-bit the same on every platform for a
// given seed: it uses only integer and IEEE float arithmetic, never the C library's random or trig.
// `Random` is the static face game code uses; make a RandomSource of your own for a private stream.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
 public:
  // The seed used when none is given.
  static constexpr int kDefaultSeed = 0x5EED;

  explicit RandomSource(int seed = kDefaultSeed) { Seed(seed); }

  // Restarts the sequence from `seed`.
  void Seed(int seed);

  // The next raw 32 bits.
  uint32_t NextUInt();
  // Integer in [minInclusive, maxExclusive), unbiased; minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included; the order of the bounds does not matter.
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1], both ends included.
  float Value();

  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  // A rotation drawn uniformly from all rotations.
  Quaternion RotationUniform();
  // Colour from hue, saturation, value and alpha each drawn in its range.
  Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                 float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                 float alphaMin = 1.0f, float alphaMax = 1.0f);

  // Whole state, to save and restore a stream.
  struct State {
    uint32_t s[4];
  };
  State GetState() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
  // An all-zero state would stay zero forever; it is replaced by the default seed's state.
  void SetState(const State& state);

 private:
  float SignedValue() { return Value() * 2.0f - 1.0f; }  // [-1, 1]

  uint32_t s_[4];
};

}  // namespace engine
