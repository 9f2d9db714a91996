/*
 * Builds game objects, attaches their components and searches the scenes by name or tag. Create
 * makes a detached object and hands it to the active scene, which owns it from then on. Components
 * made from a reflected type go through Attach, which fills in their links before the lifecycle
 * hears of them. Both searches share FindFirst, which tries root after root until one gives a
 * match, and both leave out inactive objects.
 */
#include "engine/object/GameObject.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"

namespace engine {

GameObject::GameObject(ConstructKey, std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  // The transform goes in first and without Attach, so Lifecycle::OnAttached is not called for it
  // here. transform_ is a plain pointer to what components_ owns.
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children go before our own components, so a child never outlives the transform that owned it.
  transform_->children_.clear();
  // Popping from the back destroys components in reverse order, so the transform goes last and
  // transform_ stays valid while the others are destroyed.
  while (!components_.empty())
    components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
  return std::make_unique<GameObject>(ConstructKey{}, std::move(name));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return MakeDetached(std::move(name));
}

GameObject* GameObject::Create(std::string name) {
  auto object = MakeDetached(std::move(name));
  GameObject* raw = object.get();
  SceneManager& scenes = Engine::Current().GetScenes();
  scenes.AddRoot(scenes.ActiveScene().Handle(), std::move(object));
  // A detached object starts with this flag false; only placing it in a scene makes it active.
  raw->activeInHierarchy_ = true;
  return raw;
}

GameObject* GameObject::Create(std::string name, std::initializer_list<const TypeInfo*> components) {
  GameObject* object = Create(std::move(name));
  for (const TypeInfo* type : components) {
    if (type) object->AddComponent(*type);
  }
  return object;
}

Scene GameObject::GetScene() const {
  const Transform* root = transform_;
  // Only the root's sceneHandle_ counts, so the walk goes up to the top first.
  while (root->Parent())
    root = root->Parent();
  return Scene(root->GetGameObject()->sceneHandle_);
}

void GameObject::SetActive(bool active) {
  Lifecycle::SetActive(this, active);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (destroying_) {
    Log::Warning("AddComponent " + type.name + " on '" + Name() + "' while it is being destroyed; ignored.",
                 this);
    return nullptr;
  }
  std::unique_ptr<Object> created = type.CreateObject ? type.CreateObject() : nullptr;
  // A null object also casts to null, so a type without a factory and a type that is no component
  // end in the same branch. In the second case created still owns the object and frees it.
  auto* component = dynamic_cast<Component*>(created.get());
  if (!component) {
    Log::Error("AddComponent: " + type.name + " is not a component type that can be created.", this);
    return nullptr;
  }
  created.release();  // ownership moves to the typed pointer on the next line
  return Attach(std::unique_ptr<Component>(component), &type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->type_ = type;
  // The hook bits must be set before OnAttached, because FrameLoop::Register reads them to choose
  // its lists. With no type, hooks_ keeps the value it had.
  if (auto* behaviour = dynamic_cast<Behaviour*>(raw); behaviour && type)
    behaviour->hooks_ = type->behaviourHooks;
  components_.push_back(std::move(component));
  Lifecycle::OnAttached(raw);
  return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    const TypeInfo* actual = component->Type();
    if (actual && IsAssignableTo(*actual, type)) return component.get();
  }
  return nullptr;
}

namespace {

GameObject* FindInTree(GameObject* object, std::string_view name) {
  // An inactive object hides its whole subtree from the search.
  if (!object->ActiveInHierarchy()) return nullptr;
  if (object->Name() == name) return object;
  Transform* transform = object->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (GameObject* found = FindInTree(transform->GetChild(i)->GetGameObject(), name)) return found;
  }
  return nullptr;
}

template <class Match>
GameObject* FindFirst(Match&& match) {
  SceneManager& scenes = Engine::Current().GetScenes();
  for (const Scene& scene : scenes.SearchOrder()) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      if (GameObject* found = match(root)) return found;
    }
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  const std::size_t slash = name.find('/', name.front() == '/' ? 1 : 0);
  if (slash == std::string_view::npos) {
    const std::string_view plain = name.front() == '/' ? name.substr(1) : name;
    return FindFirst([&](GameObject* root) { return FindInTree(root, plain); });
  }
  // A path: the first segment names a root, the rest a path below it.
  const std::string_view path = name.front() == '/' ? name.substr(1) : name;
  // For "/A/B/C" the path is "A/B/C", split is 1, rootName is "A" and rest is "B/C". A slash is
  // certain to be found here, since the branch above took names without one.
  const std::size_t split = path.find('/');
  const std::string_view rootName = path.substr(0, split);
  const std::string_view rest = path.substr(split + 1);
  return FindFirst([&](GameObject* root) -> GameObject* {
    // Null sends FindFirst on to the next root, so a second root of the same name is tried when
    // the first lacks the path.
    if (root->Name() != rootName || !root->ActiveInHierarchy()) return nullptr;
    Transform* found = root->GetTransform()->Find(rest);
    return found && found->GetGameObject()->ActiveInHierarchy() ? found->GetGameObject() : nullptr;
  });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // A std::function, because the lambda has to call itself by name.
  std::function<GameObject*(GameObject*)> visit = [&](GameObject* object) -> GameObject* {
    if (!object->ActiveInHierarchy()) return nullptr;
    if (object->CompareTag(tag)) return object;
    Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
      if (GameObject* found = visit(transform->GetChild(i)->GetGameObject())) return found;
    }
    return nullptr;
  };
  return FindFirst(visit);
}

}  // namespace engine
