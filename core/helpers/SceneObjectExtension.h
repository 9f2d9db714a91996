#pragma once
// Searches over a scene object and its hierarchy that the engine's own lookups do not offer: they look
// at inactive objects too (or skip them only on the way up), and can leave the object itself out.

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeInfo.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

class SceneObjectExtension {
 public:
  SceneObjectExtension() = delete;

  // The T on `go`, else the first found depth-first among its children in order; active or not.
  template <class T>
  static T* FindComponentInChildren(const engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    const engine::Transform* transform = go->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
      if (T* found = FindComponentInChildren<T>(transform->GetChild(i)->GetGameObject())) return found;
    }
    return nullptr;
  }

  // Appends the first T of `go` and of each descendant, in pre-order; active or not.
  template <class T>
  static void FindComponentsInChildren(const engine::GameObject* go, std::vector<T*>& array) {
    if (!go) return;
    if (T* found = go->GetComponent<T>()) array.push_back(found);
    const engine::Transform* transform = go->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i)
      FindComponentsInChildren<T>(transform->GetChild(i)->GetGameObject(), array);
  }

  // The first T on `go` or on an ancestor, nearest first; active or not.
  template <class T>
  static T* FindComponentInParent(const engine::GameObject* go) {
    if (!go) return nullptr;
    for (const engine::Transform* t = go->GetTransform(); t; t = t->Parent()) {
      if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // The first T among the ancestors of `go` (never `go` itself) that are active in the hierarchy.
  template <class T>
  static T* GetComponentOnlyInParent(const engine::GameObject* go) {
    if (!go) return nullptr;
    for (const engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
      const engine::GameObject* ancestor = t->GetGameObject();
      if (!ancestor->ActiveInHierarchy()) continue;
      if (T* found = ancestor->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // The same by reflected type: the first component whose type is `type` or derives from it.
  static engine::Component* GetComponentOnlyInParent(const engine::GameObject* go,
                                                     const engine::TypeInfo& type);

  // `component` when it still refers to a live component; otherwise the T of `go`, added when missing,
  // which is also stored in `component`.
  template <class T>
  static T* GetRequiredComponent(engine::GameObject* go, engine::Ref<T>& component) {
    if (component) return component.Get();
    if (!go) {
      CustomDebug::LogError("GetRequiredComponent: the scene object is none");
      return nullptr;
    }
    T* found = go->GetComponent<T>();
    if (!found) found = go->AddComponent<T>();
    component = found;
    return found;
  }

  static void SetLayerRecursively(engine::GameObject* go, int newLayer);
  // Gives `go` and every descendant, active or not, the sorting layer `newLayer` and, when given, the
  // sorting order `newOrder`: each drawn thing on them (engine::ISortable: canvases, and renderers once
  // they exist) gets them. Nothing for a none `go`.
  static void SetSortingLayerRecursively(engine::GameObject* go, int newLayer,
                                         std::optional<int> newOrder = std::nullopt);
};

}  // namespace tapfit
