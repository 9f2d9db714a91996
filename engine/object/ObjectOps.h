#pragma once
// Destroying, cloning and finding engine objects.

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

namespace engine {

// Destroys at the end of the frame (or after `delaySeconds` of game time).
void Destroy(Object* object, float delaySeconds = 0);
// Destroys now; for tests and tools.
void DestroyImmediate(Object* object);
// Moves a root object into the scene that survives scene changes.
void DontDestroyOnLoad(Object* object);

// A deep copy of `original` and its hierarchy: components with their serialised fields, references
// into the original's hierarchy pointing at the matching part of the copy. Under `parent` the copy
// keeps the original's local pose; without a parent it goes to the active scene at the original's
// world pose. Creation handlers run at once when the copy is active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Copies the component's whole object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) requires std::derived_from<T, Component> {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->GetGameObject(), parent);
  if (!copy) return nullptr;
  // The copy's components are in the same order as the original's.
  const auto& from = original->GetGameObject()->Components();
  for (std::size_t i = 0; i < from.size() && i < copy->Components().size(); ++i) {
    if (from[i].get() == original) return dynamic_cast<T*>(copy->Components()[i].get());
  }
  return copy->GetComponent<T>();
}

template <class T>
void FindObjectsOfType(std::vector<T*>& result, bool includeInactive = false) {
  for (const Scene& scene : SceneManager::Instance().SearchOrder()) {
    for (GameObject* root : scene.GetRootGameObjects())
      root->GetComponentsInChildren<T>(result, includeInactive);
  }
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (const Scene& scene : SceneManager::Instance().SearchOrder()) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
