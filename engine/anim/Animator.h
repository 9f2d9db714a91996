#pragma once
// Plays an animator controller on its scene object: one state at a time (two during a cross-fade),
// transitions chosen by parameters and exit times, curves written to the object and its descendants,
// and animation events sent to the object's components. It advances once a frame, in the frame loop's
// animation phase (after the per-frame calls, routines and tweens, before the late-frame calls), while it
// is active and enabled.
//
// A cross-fade blends the two states' values by the fade's progress. A property only one of them
// animates blends between that state's value and the value the property had when the fade began.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
REFLECT_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

class Animator : public Behaviour {
 public:
  Animator() = default;
  ~Animator() override;

  Ref<AnimatorController> Controller() const { return controller; }
  // Starts over with the new controller: its parameters at their defaults, its default state, and the
  // initial values taken again when it binds.
  void SetController(Ref<AnimatorController> value);
  AnimatorUpdateMode UpdateMode() const { return updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode = mode; }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // Parameters by name. An unknown name, or a parameter of another type, logs a warning (once per name)
  // and does nothing; a getter then returns 0 or false. GetBool reads triggers too.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Switches to the state at once, at `normalizedTime` of its clip, ending any cross-fade. Playing the
  // state that is already playing at that very time changes nothing, so its start events do not fire
  // twice. An unknown name warns once and does nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);
  // Fades from what plays now into the state over `seconds` (at once when not positive).
  void CrossFade(std::string_view stateName, float seconds);
  // Back to the controller's default state and to the value every animated property had when the
  // animator first bound it; targets missing before are looked for again. Parameters keep their values.
  void Rebind();
  // Runs `deltaSeconds` of animation now, enabled or not (the frame loop calls it with the frame's
  // delta). Ignored when called from inside this animator's own events.
  void Advance(float deltaSeconds);

  AnimatorStateInfo GetCurrentStateInfo() const;
  // The state being faded into; an empty info when no fade runs.
  AnimatorStateInfo GetNextStateInfo() const;
  bool IsInTransition() const { return fading_; }
  bool HasState(std::string_view stateName) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct ParameterValue {
    float number = 0;
    int integer = 0;
    bool flag = false;
  };
  // One state being played: its place on its own timeline, in seconds.
  struct Playback {
    int state = -1;
    float time = 0;
    bool startPending = false;  // the next advance includes the start time, so events there fire
  };
  struct BoundTransition {
    int source = -1;  // -1: any state
    int destination = -1;
    std::size_t index = 0;        // in the controller's transitions
    std::vector<int> parameters;  // per condition; -1 where the parameter is unknown
  };

  bool EnsureBound();
  void BindStates(AnimatorController& source);
  void BindTransitions(AnimatorController& source);
  void ResetPlayback(const AnimatorController& source);
  void SyncParameters();
  // The parameter called `name` if it is of one of the types (a second type may repeat the first);
  // -1 with a warning once otherwise.
  int ParameterIndex(std::string_view name, AnimatorParameterType type, AnimatorParameterType alsoType) const;
  ParameterValue ValueAt(int index) const;

  void EnterState(int state, float time);
  void BeginFade(int state, float seconds);
  // Moves the playback on and sends the events it passes; false once this animator is gone.
  bool AdvancePlayback(Playback& playback, float step);
  bool SendEvents(const AnimationClip& clip, const std::vector<EventOccurrence>& occurrences);
  void TakeTransition(float before, float after);
  bool ConditionsHold(const AnimatorTransition& transition, const BoundTransition& bound) const;
  bool ExitTimeReached(const AnimatorTransition& transition, float before, float after) const;
  void Sample(const Playback& playback, std::vector<float>& values, std::vector<std::uint8_t>& has) const;
  void ApplyPose();

  const AnimatorState* StateAt(int index) const;
  float StateLength(int index) const;
  float NormalizedTime(const Playback& playback) const;
  AnimatorStateInfo InfoOf(const Playback& playback) const;

  friend class AnimatorModule;

  void WarnOnce(std::string key, std::string_view message) const;
  void Hook();
  void Unhook();
  void OnFrame();

  // --- Authored
  Ref<AnimatorController> controller;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1;

  // --- Runtime
  std::vector<ParameterValue> parameterValues_;  // by the controller's parameter index
  InstanceId parameterSource_ = 0;               // the controller they belong to
  bool bound_ = false;
  Ref<AnimatorController> boundController_;
  AnimatorBindings bindings_;
  std::vector<std::vector<int>> stateSlots_;  // per state, the slot of each curve of its clip
  std::vector<BoundTransition> transitions_;

  Playback current_;
  Playback next_;
  bool fading_ = false;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
  std::uint64_t serial_ = 0;  // grows whenever playback is moved from outside the normal advance
  bool advancing_ = false;

  std::vector<float> currentValues_;
  std::vector<std::uint8_t> currentHas_;
  std::vector<float> nextValues_;
  std::vector<std::uint8_t> nextHas_;
  std::vector<float> fadeFrom_;  // every slot's value when the fade began

  mutable std::vector<std::string> warned_;  // warnings already given, so each is logged once

  bool hooked_ = false;  // in the animator module's list

  REFLECT_DERIVED(Animator, Behaviour, FIELD(controller, attr::SerializeField),
                  FIELD(updateMode, attr::SerializeField), FIELD(speed, attr::SerializeField))
};

}  // namespace engine
