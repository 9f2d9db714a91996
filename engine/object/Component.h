#pragma once
// A part of a scene object. The scene object owns it; its type is the reflected type it was added as,
// which is what cloning uses to make a copy.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;

  const std::string& Name() const override;
  void SetName(std::string name) override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // The reflected type this component was created as (nullptr only for the built-in Transform).
  const TypeInfo* Type() const { return type_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  void GetComponents(std::vector<T*>& result) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Cloner;

  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
};

}  // namespace engine
