#pragma once
// A node of the scene: name, tag, layer, active flag, a transform and components.
// It owns its components; its transform owns its children; a scene owns its roots.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Transform;

class GameObject final : public Object {
 private:
  struct ConstructKey {
    explicit ConstructKey() = default;
  };

 public:
  // Made only through Create (or cloning), which places the object in a scene.
  GameObject(ConstructKey, std::string name);

  // Creates an active object at the root of the active scene. The scene owns it.
  static GameObject* Create(std::string name = "New Game Object");
  // An object in no scene, owned by the caller: a template for Instantiate, as the resource loader makes
  // them. Its components are never created or run; copies of it are.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // Creates an object and adds components of the given reflected types at once.
  static GameObject* Create(std::string name, std::initializer_list<const TypeInfo*> components);

  ~GameObject() override;

  Transform* GetTransform() const { return transform_; }
  Scene GetScene() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  // Adds a component of a reflected component type; nullptr (with a log line) when the type
  // cannot be created.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;

  template <class T>
  void GetComponents(std::vector<T*>& result) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
    }
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first object active in the hierarchy with this name (or "a/b" path from a root) in any loaded scene.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

 private:
  friend class Lifecycle;
  friend class Transform;
  friend class SceneManager;
  friend class Cloner;

  static std::unique_ptr<GameObject> MakeDetached(std::string name);
  Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // the transform first
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;  // for roots: the owning scene
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;  // its destruction calls are running
};

}  // namespace engine

#include "engine/object/Transform.h"

namespace engine {

namespace detail {
template <class T, class Visit>
bool VisitPreOrder(const GameObject& object, bool includeInactive, Visit&& visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  detail::VisitPreOrder<T>(*this, includeInactive, [&](T* component) {
    found = component;
    return false;
  });
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& result, bool includeInactive) const {
  detail::VisitPreOrder<T>(*this, includeInactive, [&](T* component) {
    result.push_back(component);
    return true;
  });
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    GameObject* object = t->GetGameObject();
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

namespace detail {
// Calls visit(T*) for matching components in pre-order; visit returns false to stop.
template <class T, class Visit>
bool VisitPreOrder(const GameObject& object, bool includeInactive, Visit&& visit) {
  if (!includeInactive && !object.ActiveInHierarchy()) return true;
  for (const auto& component : object.Components()) {
    if (auto* found = dynamic_cast<T*>(component.get())) {
      if (!visit(found)) return false;
    }
  }
  const Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (!VisitPreOrder<T>(*transform->GetChild(i)->GetGameObject(), includeInactive, visit)) return false;
  }
  return true;
}
}  // namespace detail

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponents(std::vector<T*>& result) const {
  gameObject_->GetComponents<T>(result);
}

}  // namespace engine
