/*
 * Looks up controller entries by name and appends new ones. Lookups scan in order and return an
 * index, so among duplicate names the first wins. The Add methods check neither for duplicates nor
 * that a transition's states exist, so entries can be added in any order. Each returns a reference
 * into a vector, valid only until that vector next grows.
 */
#include "engine/anim/AnimatorController.h"

#include <utility>

namespace engine {

int AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  // With states Idle and Run, a defaultState of "Run" gives 1, while a name that matches neither
  // gives 0.
  const int named = defaultState.empty() ? -1 : FindState(defaultState);
  return named >= 0 ? named : 0;
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
  AnimatorParameter& parameter = parameters.emplace_back();
  parameter.name = std::move(parameterName);
  parameter.type = type;
  return parameter;
}

AnimatorState& AnimatorController::AddState(std::string stateName, Ref<AnimationClip> clip, float speed) {
  AnimatorState& state = states.emplace_back();
  state.name = std::move(stateName);
  state.clip = std::move(clip);
  state.speed = speed;
  return state;
}

AnimatorTransition& AnimatorController::AddTransition(std::string fromState, std::string toState) {
  AnimatorTransition& transition = transitions.emplace_back();
  transition.from = std::move(fromState);
  transition.to = std::move(toState);
  return transition;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string toState) {
  AnimatorTransition& transition = transitions.emplace_back();
  // `from` stays empty here, as the flag makes it irrelevant.
  transition.fromAnyState = true;
  transition.to = std::move(toState);
  return transition;
}

}  // namespace engine
