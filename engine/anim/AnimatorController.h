#pragma once
// The state machine an Animator runs, as plain authored data: parameters, states with their clips, and
// transitions between states. One controller may drive many animators; each keeps its own state.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AnimatorController : public Object {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : Object(std::move(name)) {}

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // the state an animator starts in; empty: the first state

  // Index of the state or parameter of that name; -1 when there is none.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
  // The state playback starts in: defaultState, or the first state when that names none; -1 without states.
  int DefaultStateIndex() const;

  // Authoring helpers; each returns the added entry.
  AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
  AnimatorState& AddState(std::string stateName, Ref<AnimationClip> clip, float speed = 1);
  AnimatorTransition& AddTransition(std::string fromState, std::string toState);
  AnimatorTransition& AddAnyStateTransition(std::string toState);

  REFLECT_DERIVED(AnimatorController, Object, FIELD(parameters), FIELD(states), FIELD(transitions),
                  FIELD(defaultState))
};

}  // namespace engine
