#pragma once
// A component with game code: lifecycle calls, per-frame calls and stepwise routines.
// Per-frame calls reach only the types that override them; which ones is found when the type is
// registered, so a frame never pays for an empty call.

#include <cstdint>
#include <type_traits>

#include "engine/object/Component.h"
#include "engine/object/Coroutine.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Collider;
class Collision;

enum BehaviourHook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookOnGUI = 1u << 3,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Lets the type registry see that a reflected class is a behaviour.
  using EngineBehaviourTag = void;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not yet destroyed.
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; it then resumes from the engine's frame loop and
  // stops when this component is destroyed or its object deactivated.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  std::uint32_t Hooks() const { return hooks_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}

 private:
  friend class Lifecycle;
  friend class Cloner;
  friend class FrameLoop;
  friend class GameObject;
  friend class PhysicsWorld;

  std::uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is still due
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;   // OnDestroy ran
  bool registered_ = false;  // in the frame loop's lists

  REFLECT(Behaviour)
};

// Which per-frame calls type T overrides. ReflectAccess is a friend of every reflected class, so
// overrides may be private.
template <class T>
constexpr std::uint32_t ReflectAccess::BehaviourHooks() {
  std::uint32_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) hooks |= kHookOnGUI;
  return hooks;
}

}  // namespace engine

// Component's member templates (GetComponent and friends) are defined where GameObject is complete.
#include "engine/object/GameObject.h"
