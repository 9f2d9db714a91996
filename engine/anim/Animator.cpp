/*
 * Plays the states of a controller: names become indices and curves become binding slots, then
 * time is moved on, events are sent, transitions are chosen and the resulting values are written
 * out. EnsureBound must succeed before playback can run, and the setup calls, Play, CrossFade and
 * Advance reach it themselves. A frame goes from OnFrame through Advance to AdvancePlayback, then
 * either the running fade or TakeTransition, and ends in ApplyPose. Event receivers may call back
 * into this object or destroy it, so playback changes raise serial_, and the code that sends
 * events compares that number and checks a Ref to itself after the calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/anim/detail/AnimatorModule.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/SendMessage.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// An empty state, or a clip without length, still has a timeline for normalized time and exit times.
constexpr float kEmptyStateLength = 1.0f;

// The article is part of the text because ParameterIndex joins two of these into one warning, as
// in "is a Bool, not a Float".
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "a Float";
    case AnimatorParameterType::Int:
      return "an Int";
    case AnimatorParameterType::Bool:
      return "a Bool";
    case AnimatorParameterType::Trigger:
      return "a Trigger";
  }
  return "an unknown type";
}

// One condition over a parameter read as set or not, and as a number of its own kind.
template <class Number>
bool Holds(AnimatorConditionMode mode, bool isSet, Number value, Number threshold) {
  // The If modes look at isSet alone and ignore the threshold; the others compare numbers and
  // ignore isSet. Equals and NotEqual are exact, so a Float of 0.3001 does not equal a threshold
  // of 0.3.
  switch (mode) {
    case AnimatorConditionMode::If:
      return isSet;
    case AnimatorConditionMode::IfNot:
      return !isSet;
    case AnimatorConditionMode::Greater:
      return value > threshold;
    case AnimatorConditionMode::Less:
      return value < threshold;
    case AnimatorConditionMode::Equals:
      return value == threshold;
    case AnimatorConditionMode::NotEqual:
      return value != threshold;
  }
  return false;
}

}  // namespace

// Destruction can come without OnDisable or OnDestroy having run; a second Unhook does nothing
// because hooked_ is already false.
Animator::~Animator() {
  Unhook();
}

// ---- controller and binding ----------------------------------------------------------------------

void Animator::SetController(Ref<AnimatorController> value) {
  // parameterSource_ may still name the same controller afterwards. Emptying parameterValues_ is
  // what brings the defaults back, since SyncParameters fills in whatever the list lacks.
  controller = std::move(value);
  bound_ = false;
  boundController_.Reset();
  bindings_.Clear();
  stateSlots_.clear();
  transitions_.clear();
  parameterValues_.clear();
  current_ = {};
  next_ = {};
  fading_ = false;
  // Tells an Advance that is under way, when an event receiver called this, that its playback is
  // gone.
  ++serial_;
  // A disabled animator stays unbound until something needs the binding, such as OnEnable, Play or
  // Advance.
  if (IsActiveAndEnabled()) EnsureBound();
}

// Returns false only without a controller. Comparing with boundController_ also catches a
// controller field that was changed without SetController. The order matters: BindStates sizes the
// value buffers from the slots it binds, and ResetPlayback comes last so playback starts on the
// finished binding.
bool Animator::EnsureBound() {
  AnimatorController* source = controller.Get();
  if (!source) return false;
  if (bound_ && boundController_.Get() == source) return true;
  bindings_.Clear();
  SyncParameters();
  BindStates(*source);
  BindTransitions(*source);
  bound_ = true;
  boundController_ = source;
  ResetPlayback(*source);
  return true;
}

// Turns the curves of each state's clip into slots in bindings_. A state without a clip keeps an
// empty list, so stateSlots_ still lines up with the controller's states.
void Animator::BindStates(AnimatorController& source) {
  Transform& root = *GetTransform();
  stateSlots_.assign(source.states.size(), {});
  for (std::size_t i = 0; i < source.states.size(); ++i) {
    const AnimationClip* clip = source.states[i].clip.Get();
    if (!clip) continue;
    // One entry is stored per curve, whatever Bind returns, because Sample pairs slot i with curve
    // i. Leaving out a curve here would shift all those after it.
    for (const CurveBinding& binding : clip->Curves())
      stateSlots_[i].push_back(bindings_.Bind(root, binding, this));
  }
  // The buffers are indexed by slot, not by curve, so they can be sized only once all states have
  // been bound.
  const std::size_t count = bindings_.Count();
  currentValues_.assign(count, 0.0f);
  currentHas_.assign(count, 0);
  nextValues_.assign(count, 0.0f);
  nextHas_.assign(count, 0);
  fadeFrom_.assign(count, 0.0f);
}

// Resolves state and parameter names to indices once, so the per-frame search compares integers.
// Unusable transitions are warned about and left out, which is why each kept one records its own
// index in the controller's list.
void Animator::BindTransitions(AnimatorController& source) {
  transitions_.clear();
  for (std::size_t i = 0; i < source.transitions.size(); ++i) {
    const AnimatorTransition& transition = source.transitions[i];
    const std::string label = "Animator: transition " + std::to_string(i) + " of '" + source.Name() + "' ";
    BoundTransition bound;
    bound.index = i;
    bound.destination = source.FindState(transition.to);
    bound.source = transition.fromAnyState ? -1 : source.FindState(transition.from);
    if (bound.destination < 0) {
      WarnOnce("to:" + std::to_string(i), label + "goes to an unknown state '" + transition.to + "'");
      continue;
    }
    // An unknown source name also gives -1, the mark for any state. Without this check, such a
    // transition could fire from everywhere.
    if (!transition.fromAnyState && bound.source < 0) {
      WarnOnce("from:" + std::to_string(i), label + "leaves an unknown state '" + transition.from + "'");
      continue;
    }
    // With nothing to wait for, it would otherwise be taken on the first frame its source state
    // plays.
    if (transition.conditions.empty() && !transition.hasExitTime) {
      WarnOnce("never:" + std::to_string(i), label + "has neither conditions nor an exit time");
      continue;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
      const int parameter = source.FindParameter(condition.parameter);
      if (parameter < 0)
        WarnOnce("parameter:" + condition.parameter,
                 "Animator has no parameter '" + condition.parameter + "'");
      // An unknown parameter is kept as -1 so that parameters[i] still belongs to conditions[i];
      // ConditionsHold then refuses the transition.
      bound.parameters.push_back(parameter);
    }
    transitions_.push_back(std::move(bound));
  }
}

void Animator::ResetPlayback(const AnimatorController& source) {
  if (!source.defaultState.empty() && source.FindState(source.defaultState) < 0)
    WarnOnce("state:" + source.defaultState, "Animator has no state '" + source.defaultState + "'");
  // The index may be negative when there is no state to start in, and Advance then does nothing.
  // The pending start lets events at time 0 fire on the first advance.
  current_ = {source.DefaultStateIndex(), 0.0f, true};
  next_ = {};
  fading_ = false;
  ++serial_;
}

// When the binding is missing or belongs to another controller, a plain EnsureBound already does
// the whole job.
void Animator::Rebind() {
  AnimatorController* source = controller.Get();
  if (!source) return;
  if (!bound_ || boundController_.Get() != source) {
    EnsureBound();
    return;
  }
  // Properties go back to their initial values before the curves are bound again. Unlike in
  // EnsureBound, bindings_ is not cleared, since it holds those initial values.
  bindings_.Restore();
  SyncParameters();
  BindStates(*source);
  BindTransitions(*source);
  ResetPlayback(*source);
}

// ---- parameters ----------------------------------------------------------------------------------

void Animator::SyncParameters() {
  const AnimatorController* source = controller.Get();
  if (!source) return;
  // Values belong to one controller; the field may have been pointed at another one directly.
  if (parameterSource_ != source->GetInstanceID()) {
    parameterValues_.clear();
    parameterSource_ = source->GetInstanceID();
  }
  // Only missing entries are appended, so values set earlier survive. With two values stored and
  // three parameters in the controller, just the third gets its default.
  for (std::size_t i = parameterValues_.size(); i < source->parameters.size(); ++i) {
    const AnimatorParameter& parameter = source->parameters[i];
    parameterValues_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
  }
}

// On a type mismatch the warning names `type` as the expected one; alsoType only widens what is
// accepted.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type,
                             AnimatorParameterType alsoType) const {
  const AnimatorController* source = controller.Get();
  const int index = source ? source->FindParameter(name) : -1;
  if (index < 0) {
    WarnOnce("parameter:" + std::string(name), "Animator has no parameter '" + std::string(name) + "'");
    return -1;
  }
  const AnimatorParameterType actual = source->parameters[static_cast<std::size_t>(index)].type;
  if (actual != type && actual != alsoType) {
    WarnOnce("type:" + std::string(name), "Animator parameter '" + std::string(name) + "' is " +
                                              TypeName(actual) + ", not " + TypeName(type));
    return -1;
  }
  return index;
}

// Getters are const and cannot call SyncParameters, so a parameter with no stored value yet, or
// values left from another controller, reads as the authored default.
Animator::ParameterValue Animator::ValueAt(int index) const {
  const auto at = static_cast<std::size_t>(index);
  const AnimatorController* source = controller.Get();
  if (!source || at >= source->parameters.size()) return {};
  if (parameterSource_ == source->GetInstanceID() && at < parameterValues_.size())
    return parameterValues_[at];
  const AnimatorParameter& parameter = source->parameters[at];
  return {parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = ParameterIndex(name, AnimatorParameterType::Float, AnimatorParameterType::Float);
  if (index < 0) return;
  // Must come before the write: ParameterIndex checks the controller's list, while
  // parameterValues_ may still be shorter or belong to another controller. No binding is needed,
  // so a value set before the animator is enabled is kept when it binds.
  SyncParameters();
  parameterValues_[static_cast<std::size_t>(index)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterIndex(name, AnimatorParameterType::Float, AnimatorParameterType::Float);
  return index < 0 ? 0.0f : ValueAt(index).number;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int index = ParameterIndex(name, AnimatorParameterType::Int, AnimatorParameterType::Int);
  if (index < 0) return;
  SyncParameters();
  parameterValues_[static_cast<std::size_t>(index)].integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int index = ParameterIndex(name, AnimatorParameterType::Int, AnimatorParameterType::Int);
  return index < 0 ? 0 : ValueAt(index).integer;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = ParameterIndex(name, AnimatorParameterType::Bool, AnimatorParameterType::Bool);
  if (index < 0) return;
  SyncParameters();
  parameterValues_[static_cast<std::size_t>(index)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = ParameterIndex(name, AnimatorParameterType::Bool, AnimatorParameterType::Trigger);
  return index >= 0 && ValueAt(index).flag;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = ParameterIndex(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger);
  if (index < 0) return;
  SyncParameters();
  // Stays set until a transition with an If condition on it is taken or ResetTrigger clears it.
  parameterValues_[static_cast<std::size_t>(index)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = ParameterIndex(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger);
  if (index < 0) return;
  SyncParameters();
  parameterValues_[static_cast<std::size_t>(index)].flag = false;
}

// ---- playing states ------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = EnsureBound() ? controller->FindState(stateName) : -1;
  if (state < 0) {
    WarnOnce("state:" + std::string(stateName), "Animator has no state '" + std::string(stateName) + "'");
    return;
  }
  // Normalized 0.5 in a state 2 seconds long starts at 1 second. NaN or infinity starts at 0.
  const float time = std::isfinite(normalizedTime) ? normalizedTime * StateLength(state) : 0.0f;
  EnterState(state, time);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
  const int state = EnsureBound() ? controller->FindState(stateName) : -1;
  if (state < 0) {
    WarnOnce("state:" + std::string(stateName), "Animator has no state '" + std::string(stateName) + "'");
    return;
  }
  if (seconds > 0.0f)
    BeginFade(state, seconds);
  else
    EnterState(state, 0.0f);
  // BeginFade leaves serial_ alone, so it is raised here. If an event receiver asked for this
  // fade, the running Advance then stops instead of moving the new fade on within the same step.
  ++serial_;
}

void Animator::EnterState(int state, float time) {
  // Entering where playback already stands is no restart: no time has passed, so nothing fires again.
  if (!fading_ && current_.state == state && current_.time == time) return;
  // startPending makes the first advance include `time` itself, so an event placed exactly there
  // still fires.
  current_ = {state, time, true};
  next_ = {};
  fading_ = false;
  ++serial_;
}

// The state faded into begins at time 0, while the one being left keeps running on its own
// timeline. The caller must pass a positive duration; zero goes through EnterState.
void Animator::BeginFade(int state, float seconds) {
  // A fade cut short hands over from the state it was heading to.
  if (fading_) current_ = next_;
  next_ = {state, 0.0f, true};
  fading_ = true;
  fadeDuration_ = seconds;
  fadeElapsed_ = 0.0f;
  // Holds what the properties show at this moment, including a half-finished earlier blend.
  // ApplyPose uses it for slots that only one of the two states animates.
  fadeFrom_.resize(bindings_.Count());
  for (std::size_t i = 0; i < fadeFrom_.size(); ++i)
    fadeFrom_[i] = bindings_.Read(i);
}

// Order within a step: the current state's time and events, then either the fade or the search for
// a transition, then the pose. Transitions are not looked for while a fade runs, nor in the step
// that ends it.
void Animator::Advance(float deltaSeconds) {
  if (advancing_ || !EnsureBound() || current_.state < 0) return;
  const float step = deltaSeconds * speed;
  if (!std::isfinite(step)) return;

  // Events run game code, which may move playback, or destroy this animator: check after each.
  const Ref<Animator> self(this);
  // Blocks nested calls: an event receiver calling Advance on this animator returns at the first
  // check.
  advancing_ = true;
  // A different serial_ after events were sent means a receiver moved playback. The rest of the
  // step is then dropped, but the pose is still written, so the new state shows this frame.
  const std::uint64_t serial = serial_;
  const auto finish = [&] {
    // A receiver may have swapped the controller and left the animator unbound, in which case
    // there is no pose to write.
    if (bound_) ApplyPose();
    if (self) advancing_ = false;
  };

  const float before = NormalizedTime(current_);
  // False means the animator no longer exists, so no member may be touched after it, not even
  // advancing_.
  if (!AdvancePlayback(current_, step)) return;
  if (serial_ != serial) return finish();
  const float after = NormalizedTime(current_);
  if (fading_) {
    if (!AdvancePlayback(next_, step)) return;
    if (serial_ != serial) return finish();
    // The absolute value lets a fade finish when playback runs backwards with a negative speed.
    fadeElapsed_ += std::fabs(step);
    if (fadeElapsed_ >= fadeDuration_) {
      // The state faded into has been advancing all along and keeps its time; it does not start
      // again at 0.
      current_ = next_;
      next_ = {};
      fading_ = false;
    }
  } else {
    TakeTransition(before, after);
  }
  finish();
}

// Time is kept unwrapped, so it grows past the clip's length; a step of 0.1 in a state of speed 2
// adds 0.2 seconds. A missing state or a non-finite result leaves the playback as it was and still
// returns true, because false is reserved for a destroyed animator.
bool Animator::AdvancePlayback(Playback& playback, float step) {
  const AnimatorState* state = StateAt(playback.state);
  if (!state) return true;
  const float from = playback.time;
  const float to = from + step * state->speed;
  if (!std::isfinite(to)) return true;
  const bool includeFrom = playback.startPending;
  // Both fields are stored before events go out. A receiver that calls Play writes to this same
  // playback, and a later store would undo it.
  playback.startPending = false;
  playback.time = to;

  const AnimationClip* clip = state->clip.Get();
  if (!clip || clip->Events().empty()) return true;
  std::vector<EventOccurrence> occurrences;  // allocates only on frames that pass an event
  clip->CollectEvents(from, to, includeFrom, occurrences);
  return occurrences.empty() || SendEvents(*clip, occurrences);
}

// Receivers can edit or release the clip, destroy the object or move playback, so clip, object and
// index are looked up again for every event.
bool Animator::SendEvents(const AnimationClip& clip, const std::vector<EventOccurrence>& occurrences) {
  const Ref<Animator> self(this);
  const Ref<const AnimationClip> clipRef(&clip);
  const std::uint64_t serial = serial_;
  for (const EventOccurrence& occurrence : occurrences) {
    const AnimationClip* source = clipRef.Get();
    GameObject* object = GetGameObject();
    if (!source || !object || occurrence.index >= source->Events().size()) break;
    const AnimationEvent& event = source->Events()[occurrence.index];
    if (event.functionName.empty()) {
      WarnOnce("event:" + source->Name(),
               "Animator: an event of clip '" + source->Name() + "' has no function name");
      continue;
    }
    const std::string name = event.functionName;  // the receiver may edit the clip
    const MessageArgument argument = event.Argument();
    SendMessage(*object, name, argument);
    // Checked before serial_, which is itself a member of the animator that may be gone.
    if (!self) return false;
    if (serial_ != serial) break;  // playback moved on; the rest belongs to a state that has been left
  }
  return true;
}

// Takes at most one transition per call. `before` and `after` are the current state's normalized
// times around this step, used for exit times.
void Animator::TakeTransition(float before, float after) {
  AnimatorController* source = controller.Get();
  if (!source) return;
  // Transitions from any state come first, then those of the current state, each in authored order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const BoundTransition& bound : transitions_) {
      if (bound.source != (pass == 0 ? -1 : current_.state)) continue;
      // The controller's list may have become shorter since binding.
      if (bound.index >= source->transitions.size()) continue;
      const AnimatorTransition& transition = source->transitions[bound.index];
      // Otherwise an any-state transition whose conditions stay true would keep restarting the
      // state it has just entered.
      if (bound.source < 0 && bound.destination == current_.state && !transition.canTransitionToSelf)
        continue;
      if (transition.hasExitTime && !ExitTimeReached(transition, before, after)) continue;
      if (!ConditionsHold(transition, bound)) continue;

      // ConditionsHold can pass on default values without any being stored, so the list is filled
      // before a trigger is cleared in it.
      SyncParameters();
      for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        const int parameter = bound.parameters[i];
        const bool isTrigger =
            source->parameters[static_cast<std::size_t>(parameter)].type == AnimatorParameterType::Trigger;
        // Only a trigger tested with If is used up, and only by the transition actually taken; a
        // trigger tested with another mode stays as it is.
        if (isTrigger && transition.conditions[i].mode == AnimatorConditionMode::If)
          parameterValues_[static_cast<std::size_t>(parameter)].flag = false;
      }
      if (transition.duration > 0.0f)
        BeginFade(bound.destination, transition.duration);
      else
        EnterState(bound.destination, 0.0f);
      return;
    }
  }
}

// All conditions must hold; an empty list passes, leaving the exit time to decide. The size check
// covers conditions added or removed since binding.
bool Animator::ConditionsHold(const AnimatorTransition& transition, const BoundTransition& bound) const {
  const AnimatorController* source = controller.Get();
  if (!source || bound.parameters.size() != transition.conditions.size()) return false;
  for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
    const AnimatorCondition& condition = transition.conditions[i];
    const int parameter = bound.parameters[i];
    if (parameter < 0 || static_cast<std::size_t>(parameter) >= source->parameters.size()) return false;
    const AnimatorParameterType type = source->parameters[static_cast<std::size_t>(parameter)].type;
    const ParameterValue value = ValueAt(parameter);
    // If and IfNot thus work on numbers too, where anything but zero counts as set.
    const bool isSet = type == AnimatorParameterType::Float ? value.number != 0.0f
                       : type == AnimatorParameterType::Int ? value.integer != 0
                                                            : value.flag;
    // A Bool or Trigger compares as 1 or 0, so Greater with threshold 0.5 holds when it is set.
    const float number = type == AnimatorParameterType::Float ? value.number : (value.flag ? 1.0f : 0.0f);
    // Ints compare as ints against a rounded threshold: 2.6 becomes 3, so Greater needs at least
    // 4.
    const bool holds =
        type == AnimatorParameterType::Int
            ? Holds(condition.mode, isSet, value.integer, Mathf::RoundToInt(condition.threshold))
            : Holds(condition.mode, isSet, number, condition.threshold);
    if (!holds) return false;
  }
  return true;
}

// A looping clip with an exit below 1 offers the exit point once per loop. Otherwise the exit is a
// total to reach and stays reached, so 2.5 on a looping clip means two and a half passes.
bool Animator::ExitTimeReached(const AnimatorTransition& transition, float before, float after) const {
  const AnimatorState* state = StateAt(current_.state);
  const AnimationClip* clip = state ? state->clip.Get() : nullptr;
  const float exit = transition.exitTime;
  if (clip && clip->IsLooping() && exit < 1.0f) {
    // The first pass of the exit point after `before`, within this frame.
    const float loop = std::floor(before - exit) + 1.0f;
    // With exit 0.1, before 0.95 and after 1.15, loop is floor(0.85) + 1 = 1 and the point 1.1 has
    // been passed. With before 0.2 and after 0.3 the next point is again 1.1, so the transition
    // waits.
    return loop >= 0.0f && loop + exit <= after;
  }
  return after >= exit;
}

// ---- pose ----------------------------------------------------------------------------------------

void Animator::Sample(const Playback& playback, std::vector<float>& values,
                      std::vector<std::uint8_t>& has) const {
  // Values are not cleared, so a slot whose flag is 0 may hold a number from an earlier frame;
  // read values only together with has.
  std::fill(has.begin(), has.end(), std::uint8_t{0});
  const AnimatorState* state = StateAt(playback.state);
  const AnimationClip* clip = state ? state->clip.Get() : nullptr;
  if (!clip || static_cast<std::size_t>(playback.state) >= stateSlots_.size()) return;
  const std::vector<int>& slots = stateSlots_[static_cast<std::size_t>(playback.state)];
  const std::vector<CurveBinding>& curves = clip->Curves();
  const float time = clip->ClipTime(playback.time);
  // The clip may have gained or lost curves since binding; only those with both a slot and a curve
  // are read.
  const std::size_t count = std::min(slots.size(), curves.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto slot = static_cast<std::size_t>(slots[i]);
    // A negative slot marks a curve with nothing to write to.
    if (slots[i] < 0 || slot >= values.size()) continue;
    values[slot] = curves[i].curve.Evaluate(time);
    has[slot] = 1;
  }
}

// The blend is done in place in currentValues_, so one buffer goes to the bindings whether or not
// a fade runs.
void Animator::ApplyPose() {
  Sample(current_, currentValues_, currentHas_);
  if (fading_) {
    Sample(next_, nextValues_, nextHas_);
    const float weight = fadeDuration_ > 0.0f ? Mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
    for (std::size_t i = 0; i < currentValues_.size(); ++i) {
      if (!currentHas_[i] && !nextHas_[i]) continue;
      // A property only the next state animates starts from its value at the start of the fade:
      // from 10 towards 20 at weight 0.25 gives 12.5. One that only the current state animates
      // moves back towards that stored value.
      const float from = currentHas_[i] ? currentValues_[i] : fadeFrom_[i];
      const float to = nextHas_[i] ? nextValues_[i] : fadeFrom_[i];
      currentValues_[i] = from + (to - from) * weight;
      currentHas_[i] = 1;
    }
  }
  bindings_.Write(currentValues_, currentHas_);
}

// ---- state queries -------------------------------------------------------------------------------

const AnimatorState* Animator::StateAt(int index) const {
  const AnimatorController* source = controller.Get();
  if (!source || index < 0 || static_cast<std::size_t>(index) >= source->states.size()) return nullptr;
  return &source->states[static_cast<std::size_t>(index)];
}

// The result is positive for any index, so NormalizedTime can divide by it.
float Animator::StateLength(int index) const {
  const AnimatorState* state = StateAt(index);
  const AnimationClip* clip = state ? state->clip.Get() : nullptr;
  const float length = clip ? clip->Length() : 0.0f;
  return length > 0.0f ? length : kEmptyStateLength;
}

// Not wrapped: 3 seconds into a looping clip of 2 seconds gives 1.5, which is what ExitTimeReached
// counts on.
float Animator::NormalizedTime(const Playback& playback) const {
  return StateAt(playback.state) ? playback.time / StateLength(playback.state) : 0.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
  const AnimatorState* state = StateAt(playback.state);
  if (!state) return {};
  const AnimationClip* clip = state->clip.Get();
  AnimatorStateInfo info;
  info.name = state->name;
  info.normalizedTime = NormalizedTime(playback);
  info.length = StateLength(playback.state);
  info.speed = state->speed;
  info.loop = clip && clip->IsLooping();
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  if (bound_) return InfoOf(current_);
  // Not bound yet: the state it will start in.
  const AnimatorController* source = controller.Get();
  return source ? InfoOf({source->DefaultStateIndex(), 0.0f, true}) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
  return fading_ ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::HasState(std::string_view stateName) const {
  const AnimatorController* source = controller.Get();
  return source && source->FindState(stateName) >= 0;
}

// ---- frame loop ----------------------------------------------------------------------------------

void Animator::OnEnable() {
  Hook();
  EnsureBound();
}

void Animator::OnDisable() {
  Unhook();
}

void Animator::OnDestroy() {
  Unhook();
}

// Without a running engine the animator stays out of the module's list, and only direct calls to
// Advance move it.
void Animator::Hook() {
  if (hooked_ || !Engine::CurrentOrNull()) return;
  hooked_ = true;
  AnimatorModule::Instance().Add(this);
}

void Animator::Unhook() {
  if (!hooked_) return;
  // Existing is used rather than Instance because the module may already be gone when the animator
  // is torn down.
  hooked_ = false;
  // Taken out at once, so a pass under way when this animator goes never reaches it.
  if (AnimatorModule* module = AnimatorModule::Existing()) module->Remove(this);
}

void Animator::OnFrame() {
  if (!hooked_ || !IsActiveAndEnabled()) return;
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// The key, not the message, decides what counts as a repeat; its prefix keeps a state and a
// parameter of the same name apart. The list lives as long as the animator, across controller
// changes.
void Animator::WarnOnce(std::string key, std::string_view message) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(std::move(key));
  Log::Warning(message, this);
}

}  // namespace engine
