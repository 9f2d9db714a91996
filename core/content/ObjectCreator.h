#pragma once
// Creates scene objects from templates: under an anchor, optionally with the local pose reset.

#include <concepts>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"

namespace tapfit {

class ObjectCreator {
 public:
  ObjectCreator() = delete;

  // A copy of `prefab` under `anchor` (the scene root when none), keeping the template's local pose
  // unless `shouldReset` (scale one, position zero, no rotation). The copy's creation handlers have run
  // when this returns. `shouldUsePool` does not change creation. nullptr (logged) without a template.
  static engine::GameObject* CreateObject(const engine::Ref<engine::GameObject>& prefab,
                                          engine::Transform* anchor, bool shouldUsePool, bool shouldReset);

  // The same, then the first T on the copy's root; nullptr when there is no copy or no T on it.
  template <class T>
  static T* CreateObject(const engine::Ref<engine::GameObject>& prefab, engine::Transform* anchor,
                         bool shouldUsePool, bool shouldReset) {
    engine::GameObject* copy = CreateObject(prefab, anchor, shouldUsePool, shouldReset);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // A copy of `original` (a scene object or a component) without a parent, as its own type.
  template <class T>
  requires std::derived_from<T, engine::GameObject> || std::derived_from<T, engine::Component>
  static T* Create(const T* original) {
    if (!original) return nullptr;
    return engine::Instantiate(original);
  }
};

}  // namespace tapfit
