#pragma once
// One test a transition makes of a parameter. If and IfNot read a bool or trigger as set or not (a
// number as non-zero); Greater, Less, Equals and NotEqual compare a number with `threshold` (an int
// parameter with the threshold rounded to the nearest int).

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;

  bool operator==(const AnimatorCondition&) const = default;

  REFLECT(AnimatorCondition, FIELD(parameter), FIELD(mode), FIELD(threshold))
};

}  // namespace engine
