#pragma once
// Makes the deep copy behind Instantiate: the hierarchy, each component created from its reflected
// type with its serialised fields copied, then every reference into the original's hierarchy pointed
// at the matching part of the copy. References to anything outside are kept.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;
class Transform;
struct TypeInfo;

class Cloner {
 public:
  static GameObject* Instantiate(const GameObject& original, Transform* parent);

 private:
  std::unique_ptr<GameObject> CloneTree(const GameObject& source);
  void CopyFields(const Component& from, Component& to);
  void Remap(void* value, const TypeInfo& type);

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
