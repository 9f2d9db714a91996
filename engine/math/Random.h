#pragma once
// The game's shared random stream: static calls on one default RandomSource, seeded with
// RandomSource::kDefaultSeed until InitState is called (the app seeds it from the command line).
// For a private, independent stream construct a RandomSource instead: RandomSource rng(42); rng.Range(0, 10).
// Main thread only, like the rest of the frame.

#include "engine/math/RandomSource.h"

namespace engine {

class Random {
 public:
  static void InitState(int seed) { Default().Seed(seed); }
  static RandomSource::State GetState() { return Default().GetState(); }
  static void SetState(const RandomSource::State& state) { Default().SetState(state); }

  // Integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive) { return Default().Range(minInclusive, maxExclusive); }
  // Float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive) {
    return Default().Range(minInclusive, maxInclusive);
  }
  // Float in [0, 1], both ends included.
  static float Value() { return Default().Value(); }
  static Vector2 InsideUnitCircle() { return Default().InsideUnitCircle(); }
  static Vector3 InsideUnitSphere() { return Default().InsideUnitSphere(); }
  static Vector3 OnUnitSphere() { return Default().OnUnitSphere(); }
  static Quaternion RotationUniform() { return Default().RotationUniform(); }
  static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                        float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                        float alphaMin = 1.0f, float alphaMax = 1.0f) {
    return Default().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                              alphaMax);
  }

  // The shared stream itself.
  static RandomSource& Default();
};

}  // namespace engine
