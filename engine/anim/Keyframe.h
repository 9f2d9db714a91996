#pragma once
// One key of an animation curve: a value at a time, with the tangents and weights that shape the curve
// on either side of it. Plain data; evaluation lives with the curve.

#include "engine/reflect/Reflect.h"

namespace engine {

// Which tangent weights of a key are in effect.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };
REFLECT_ENUM(WeightedMode, None, In, Out, Both)

struct Keyframe {
  // The weight a key has when nothing else is said: a third of the way to the neighbouring key.
  static constexpr float DefaultWeight = 1.0f / 3.0f;

  Keyframe() = default;
  Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
  Keyframe(float keyTime, float keyValue, float inSlope, float outSlope)
      : time(keyTime), value(keyValue), inTangent(inSlope), outTangent(outSlope) {}
  Keyframe(float keyTime, float keyValue, float inSlope, float outSlope, float inKeyWeight,
           float outKeyWeight)
      : time(keyTime),
        value(keyValue),
        inTangent(inSlope),
        outTangent(outSlope),
        inWeight(inKeyWeight),
        outWeight(outKeyWeight) {}

  bool operator==(const Keyframe&) const = default;

  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  float inWeight = DefaultWeight;
  float outWeight = DefaultWeight;
  WeightedMode weightedMode = WeightedMode::None;

  REFLECT(Keyframe, FIELD(time), FIELD(value), FIELD(inTangent), FIELD(outTangent), FIELD(inWeight),
          FIELD(outWeight), FIELD(weightedMode))
};

}  // namespace engine
