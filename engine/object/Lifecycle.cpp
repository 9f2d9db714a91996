/*
 * Drives behaviours through Awake, OnEnable, OnDisable and OnDestroy, and takes objects out of the
 * hierarchy when they die. Activity changes go through RefreshActiveInHierarchy, which settles the
 * flags of the whole subtree before the first callback runs. The booleans on Behaviour (awoken_,
 * enableCalled_, destroyed_) are latches set ahead of the matching callback, so a callback that
 * re-enters this code does not run twice. Callbacks may destroy objects, so the subtree loops hold
 * Refs and test them again between steps.
 */
#include "engine/object/Lifecycle.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

FrameLoop& Loop() {
  return Engine::Current().GetFrameLoop();
}

// Behaviours of an object, held by Ref so a callback that destroys a sibling cannot leave us dangling.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject& object) {
  std::vector<Ref<Behaviour>> result;
  for (const auto& component : object.Components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) result.emplace_back(behaviour);
  }
  return result;
}

}  // namespace

void Lifecycle::Awaken(Behaviour* behaviour) {
  if (behaviour->awoken_) return;
  // Set before Awake runs: an Awake that toggles its own enabled state comes back here through
  // SetEnabled and must find the work done.
  behaviour->awoken_ = true;
  Loop().Register(behaviour);
  Guarded(behaviour, "Awake", [&] { behaviour->Awake(); });
}

void Lifecycle::Enable(Behaviour* behaviour) {
  // enableCalled_ pairs the callbacks: OnEnable runs once until Disable clears the latch, and a
  // behaviour on its way out is not enabled again.
  if (behaviour->enableCalled_ || behaviour->destroyed_ || behaviour->IsDestroyPending()) return;
  behaviour->enableCalled_ = true;
  if (!behaviour->started_) Loop().QueueStart(behaviour);
  Guarded(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
}

void Lifecycle::Disable(Behaviour* behaviour) {
  if (!behaviour->enableCalled_) return;
  behaviour->enableCalled_ = false;
  Guarded(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
}

void Lifecycle::OnAttached(Component* component) {
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  if (!behaviour || !component->GetGameObject()->ActiveInHierarchy()) return;
  // Awake may destroy the behaviour, disable it or deactivate its object, so all three are checked
  // again before Enable.
  Ref<Behaviour> alive(behaviour);
  Awaken(behaviour);
  if (alive && behaviour->enabled_ && behaviour->GetGameObject()->ActiveInHierarchy()) Enable(behaviour);
}

void Lifecycle::SetEnabled(Behaviour* behaviour, bool enabled) {
  if (behaviour->enabled_ == enabled) return;
  behaviour->enabled_ = enabled;
  // On an inactive object only the wish is stored; RunActivation reads enabled_ once the object
  // becomes active.
  if (!behaviour->GetGameObject()->ActiveInHierarchy()) return;
  if (enabled) {
    Awaken(behaviour);
    Enable(behaviour);
  } else {
    Disable(behaviour);
  }
}

void Lifecycle::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  // Parent before children, so the first entry is `object` itself; DestroyGameObjectNow relies on
  // that. The pointers are raw, and callers turn them into Refs before any callback can free one.
  out.push_back(object);
  for (const auto& child : object->GetTransform()->children_)
    CollectSubtree(child.get(), out);
}

void Lifecycle::SetHierarchyFlags(GameObject* object, bool parentActive, std::vector<GameObject*>& changed) {
  // An object is active only if it and all its ancestors are. Switching on a parent whose child
  // has activeSelf_ false leaves that child and everything below it inactive.
  const bool active = parentActive && object->activeSelf_;
  if (active != object->activeInHierarchy_) {
    object->activeInHierarchy_ = active;
    changed.push_back(object);
  }
  for (const auto& child : object->GetTransform()->children_)
    SetHierarchyFlags(child.get(), active, changed);
}

void Lifecycle::RunActivation(GameObject* object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> objects(subtree.begin(), subtree.end());
  for (const Ref<GameObject>& ref : objects) {
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*ref.Get())) {
      // An earlier callback may have destroyed or deactivated this object, which ends the work for
      // its remaining behaviours.
      if (!ref || !ref->ActiveInHierarchy()) break;
      if (!behaviour) continue;
      Awaken(behaviour.Get());
      if (behaviour && behaviour->enabled_ && ref->ActiveInHierarchy()) Enable(behaviour.Get());
    }
  }
}

void Lifecycle::RunDeactivation(GameObject* object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> objects(subtree.begin(), subtree.end());
  for (const Ref<GameObject>& ref : objects) {
    if (!ref) continue;
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*ref.Get())) {
      if (!behaviour) continue;
      Disable(behaviour.Get());
      // Runs after OnDisable, so coroutines started inside that callback are stopped too.
      // SetEnabled(false) makes no such call; only deactivation and destruction do.
      if (behaviour) Loop().StopAllCoroutines(behaviour.Get());
    }
  }
}

void Lifecycle::SetActive(GameObject* object, bool active) {
  if (object->activeSelf_ == active) return;
  object->activeSelf_ = active;
  RefreshActiveInHierarchy(object);
}

void Lifecycle::RefreshActiveInHierarchy(GameObject* object) {
  const Transform* parent = object->GetTransform()->Parent();
  const bool parentActive = parent ? parent->GetGameObject()->ActiveInHierarchy() : true;
  // Read before SetHierarchyFlags overwrites it. Moving a self-active object from an inactive
  // parent to an active one gives false, then true, and so RunActivation; under a parent that
  // stays inactive nothing changes and no callback runs.
  const bool wasActive = object->activeInHierarchy_;
  std::vector<GameObject*> changed;
  SetHierarchyFlags(object, parentActive, changed);
  if (changed.empty()) return;
  if (object->activeInHierarchy_ && !wasActive) {
    RunActivation(object);
  } else if (!object->activeInHierarchy_ && wasActive) {
    RunDeactivation(object);
  }
}

void Lifecycle::Destroy(Object* object, float delaySeconds) {
  if (!object || !object->IsAlive() || object->IsDestroyPending()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error(
        "Can't destroy Transform component of '" + object->Name() + "'; destroy its GameObject instead.",
        object);
    return;
  }
  FrameLoop& loop = Loop();
  // At game time 10 a delay of 2.5 is due at 12.5, while a delay of -1 is clamped and due at 10.
  const double due = Engine::Current().GetClock().GameTime() + std::max(0.0f, delaySeconds);
  // Only an undelayed destroy marks the object now. With a delay it stays unmarked, so a later
  // call can still queue an earlier end.
  if (delaySeconds <= 0) object->MarkDestroyPending();
  loop.QueueDestroy(object, due);
}

void Lifecycle::DestroyBehaviourCalls(Behaviour* behaviour) {
  Disable(behaviour);
  Loop().StopAllCoroutines(behaviour);
  // OnDestroy is owed only to a behaviour whose Awake ran, and only once. Unregistering comes
  // last, after the final callback.
  if (behaviour->awoken_ && !behaviour->destroyed_) {
    behaviour->destroyed_ = true;
    Guarded(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
  }
  Loop().Unregister(behaviour);
}

void Lifecycle::DestroyImmediate(Object* object) {
  // Pending objects are accepted here, unlike in Destroy.
  if (!object || !object->IsAlive()) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(gameObject);
    return;
  }
  if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(component);
    return;
  }
  Log::Warning("DestroyImmediate of '" + object->Name() + "': not a scene object or component; ignored.",
               object);
}

void Lifecycle::DestroyComponentNow(Component* component) {
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Can't destroy Transform component of '" + component->Name() + "'.", component);
    return;
  }
  Ref<Component> alive(component);
  component->MarkDestroyPending();
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) DestroyBehaviourCalls(behaviour);
  if (!alive) return;
  GameObject* owner = component->GetGameObject();
  auto& components = owner->components_;
  for (auto it = components.begin(); it != components.end(); ++it) {
    if (it->get() == component) {
      // Moved out before the erase, so the component's destructor runs when the list no longer
      // holds its slot.
      std::unique_ptr<Component> doomed = std::move(*it);
      components.erase(it);
      return;  // `doomed` goes here, and with it every Ref reads empty
    }
  }
}

void Lifecycle::DestroyGameObjectNow(GameObject* object) {
  if (object->destroying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> objects(subtree.begin(), subtree.end());
  // The whole subtree is marked before any callback: destroying_ turns a nested destroy of any of
  // these objects into a no-op.
  for (const Ref<GameObject>& ref : objects) {
    if (!ref) continue;
    ref->destroying_ = true;
    ref->MarkDestroyPending();
  }
  for (const Ref<GameObject>& ref : objects) {
    if (!ref) continue;
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*ref.Get())) {
      if (behaviour) Disable(behaviour.Get());
    }
  }
  // A second pass, so OnDisable has gone through the whole subtree before the first OnDestroy.
  for (const Ref<GameObject>& ref : objects) {
    if (!ref) continue;
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*ref.Get())) {
      if (behaviour) DestroyBehaviourCalls(behaviour.Get());
    }
  }
  if (!objects.front()) return;
  // Take ownership away from the parent or scene; the subtree is freed when `doomed` goes.
  std::unique_ptr<GameObject> doomed;
  Transform* transform = object->GetTransform();
  if (Transform* parent = transform->parent_) {
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      if (it->get() == object) {
        doomed = std::move(*it);
        siblings.erase(it);
        break;
      }
    }
  } else {
    doomed = Engine::Current().GetScenes().RemoveRoot(object);
  }
}

}  // namespace engine
