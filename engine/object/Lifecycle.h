#pragma once
// The engine's side of component life: creation on activation, enable and disable, deferred and
// immediate destruction. Game code reaches these through GameObject, Behaviour and ObjectOps.

#include <vector>

namespace engine {

class Object;
class Component;
class Behaviour;
class GameObject;

class Lifecycle {
 public:
  // After a component joined an object: creation handler and enable when the object is active.
  static void OnAttached(Component* component);
  static void SetActive(GameObject* object, bool active);
  static void SetEnabled(Behaviour* behaviour, bool enabled);
  // After a reparent: the subtree follows its new parent's active state.
  static void RefreshActiveInHierarchy(GameObject* object);
  // After the subtree's flags became active (or inactive): the matching calls, pre-order.
  static void RunActivation(GameObject* object);
  static void RunDeactivation(GameObject* object);

  static void Destroy(Object* object, float delaySeconds);
  static void DestroyImmediate(Object* object);

 private:
  static void Awaken(Behaviour* behaviour);
  static void Enable(Behaviour* behaviour);
  static void Disable(Behaviour* behaviour);
  static void DestroyBehaviourCalls(Behaviour* behaviour);
  static void DestroyGameObjectNow(GameObject* object);
  static void DestroyComponentNow(Component* component);
  static void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
  static void SetHierarchyFlags(GameObject* object, bool parentActive, std::vector<GameObject*>& changed);
};

}  // namespace engine
