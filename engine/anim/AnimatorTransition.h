#pragma once
// A way out of a state (or out of any state) into another, taken when every condition holds and, with
// an exit time, once the source state has played that far.

#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct AnimatorTransition {
  std::string from;  // the source state's name; ignored when fromAnyState
  bool fromAnyState = false;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Exit time, in normalized time of the source state (1 is the end of its clip's first pass). Below 1 on
  // a looping clip it is met each time a loop passes that point; otherwise once playback has reached it.
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;                // seconds of cross-fade; 0 switches at once
  bool canTransitionToSelf = false;  // any-state transitions only: may restart the current state

  bool operator==(const AnimatorTransition&) const = default;

  REFLECT(AnimatorTransition, FIELD(from), FIELD(fromAnyState), FIELD(to), FIELD(conditions),
          FIELD(hasExitTime), FIELD(exitTime), FIELD(duration), FIELD(canTransitionToSelf))
};

}  // namespace engine
