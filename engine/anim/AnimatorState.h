#pragma once
// A state of an animator controller: it plays one clip at a speed.

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // empty: a state that holds the pose and lasts a second
  float speed = 1;

  bool operator==(const AnimatorState&) const = default;

  REFLECT(AnimatorState, FIELD(name), FIELD(clip), FIELD(speed))
};

}  // namespace engine
