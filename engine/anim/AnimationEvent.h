#pragma once
// A call placed on a clip's timeline: when playback passes `time`, the animator sends `functionName`
// to the components of its own scene object (see SendMessage), with the chosen parameter if any.

#include <string>

#include "engine/object/SendMessage.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Which of an event's values goes with the call.
enum class AnimationEventParameter { None, Float, Int, String };
REFLECT_ENUM(AnimationEventParameter, None, Float, Int, String)

struct AnimationEvent {
  float time = 0;  // seconds on the clip; clamped to the clip's length when played
  std::string functionName;
  AnimationEventParameter parameter = AnimationEventParameter::None;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;

  MessageArgument Argument() const {
    switch (parameter) {
      case AnimationEventParameter::Float:
        return floatParameter;
      case AnimationEventParameter::Int:
        return intParameter;
      case AnimationEventParameter::String:
        return stringParameter;
      case AnimationEventParameter::None:
        break;
    }
    return {};
  }

  bool operator==(const AnimationEvent&) const = default;

  REFLECT(AnimationEvent, FIELD(time), FIELD(functionName), FIELD(parameter), FIELD(floatParameter),
          FIELD(intParameter), FIELD(stringParameter))
};

}  // namespace engine
