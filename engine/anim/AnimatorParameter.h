#pragma once
// A named value of an animator controller that transitions test. A trigger is a bool that a
// transition using it clears when it fires.

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
REFLECT_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // Bool and Trigger

  bool operator==(const AnimatorParameter&) const = default;

  REFLECT(AnimatorParameter, FIELD(name), FIELD(type), FIELD(defaultFloat), FIELD(defaultInt),
          FIELD(defaultBool))
};

}  // namespace engine
