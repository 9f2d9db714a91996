#pragma once
// The editor aids' walk: components of a type on an object and on the descendants that are active
// within it, in hierarchy order. Activity is judged up to `root` only, so the aids work on a detached
// template, which is active in no scene.

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace tapfit::detail {

inline bool ActiveWithin(const engine::Transform* transform, const engine::Transform* root) {
  for (; transform; transform = transform->Parent()) {
    if (!transform->GetGameObject()->ActiveSelf()) return false;
    if (transform == root) return true;
  }
  return true;
}

template <class T>
std::vector<T*> ActiveComponentsInChildren(const engine::GameObject& root) {
  std::vector<T*> all;
  root.GetComponentsInChildren<T>(all, true);
  std::vector<T*> active;
  for (T* component : all) {
    if (ActiveWithin(component->GetTransform(), root.GetTransform())) active.push_back(component);
  }
  return active;
}

}  // namespace tapfit::detail
