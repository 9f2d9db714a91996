/*
 * Copies a scene object tree in two passes. CloneTree builds the objects and components and
 * records each original with its copy in copies_; CopyFields then fills in serialised fields, and
 * Remap redirects references through that map. The passes can't be merged, because a field may
 * refer to a part that the tree walk creates later. The finished root is attached to a parent or
 * the active scene before its active state is refreshed. Each Cloner serves a single Instantiate
 * call, since its records describe one copy.
 */
#include "engine/object/Cloner.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is null or destroyed.");
    return nullptr;
  }
  return Cloner::Instantiate(*original, parent);
}

GameObject* Cloner::Instantiate(const GameObject& original, Transform* parent) {
  Cloner cloner;
  std::unique_ptr<GameObject> copy = cloner.CloneTree(original);
  for (auto& [from, to] : cloner.components_)
    cloner.CopyFields(*from, *to);

  // Taken before `copy` is moved away; the pointer stays valid because the new owner holds the
  // same object.
  GameObject* root = copy.get();
  root->SetName(original.Name() + "(Clone)");
  Transform* transform = root->GetTransform();
  const Transform* source = original.GetTransform();
  if (parent) {
    // The local position is kept, so it now counts from the new parent: local (1, 0, 0) stays (1,
    // 0, 0) wherever the original's parent was.
    transform->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    SceneManager& scenes = Engine::Current().GetScenes();
    scenes.AddRoot(scenes.ActiveScene().Handle(), std::move(copy));
    // A root has no parent to add, so it takes the original's world placement: local (1, 0, 0)
    // under an unrotated, unscaled parent at (10, 0, 0) becomes (11, 0, 0). The scale stays the
    // local one.
    transform->localPosition_ = source->Position();
    transform->localRotation_ = source->Rotation();
  }
  // Must follow attachment, because the active state depends on the ancestors; by now fields and
  // references are settled too.
  Lifecycle::RefreshActiveInHierarchy(root);
  return root;
}

std::unique_ptr<GameObject> Cloner::CloneTree(const GameObject& source) {
  std::unique_ptr<GameObject> copy = GameObject::MakeDetached(source.Name());
  copy->tag_ = source.tag_;
  copy->layer_ = source.layer_;
  copy->activeSelf_ = source.activeSelf_;
  copies_[&source] = copy.get();

  const Transform* from = source.GetTransform();
  Transform* to = copy->GetTransform();
  to->localPosition_ = from->localPosition_;
  to->localRotation_ = from->localRotation_;
  to->localScale_ = from->localScale_;
  copies_[from] = to;

  for (const auto& component : source.Components()) {
    // The new object already has its own Transform, filled in above.
    if (component.get() == from) continue;
    const TypeInfo* type = component->Type();
    // A missing type or factory gives null, which the cast below passes on to the error branch.
    std::unique_ptr<Object> created = type && type->CreateObject ? type->CreateObject() : nullptr;
    auto* made = dynamic_cast<Component*>(created.get());
    if (!made) {
      Log::Error("Instantiate: component " + (type ? type->name : std::string("?")) + " of '" +
                     source.Name() + "' cannot be created; the copy goes without it.",
                 &source);
      continue;
    }
    created.release();  // ownership moves to the typed pointer on the next line
    std::unique_ptr<Component> owned(made);
    made->gameObject_ = copy.get();
    made->type_ = type;
    if (auto* behaviour = dynamic_cast<Behaviour*>(made)) {
      behaviour->hooks_ = type->behaviourHooks;
      // Behaviour reflects no fields, so CopyFields would not carry this flag over. The static
      // cast holds because the copy was created from the source's own type.
      behaviour->enabled_ = static_cast<const Behaviour*>(component.get())->enabled_;
    }
    copies_[component.get()] = made;
    components_.emplace_back(component.get(), made);
    copy->components_.push_back(std::move(owned));
  }

  // The recursion shares copies_, so references between parents, children and siblings can all be
  // resolved later.
  for (const auto& child : from->children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child);
    childCopy->GetTransform()->parent_ = to;
    to->children_.push_back(std::move(childCopy));
  }
  return copy;
}

void Cloner::CopyFields(const Component& from, Component& to) {
  const TypeInfo& type = *to.Type();
  // Field accessors want the object as its own type, which need not share the Component's address.
  void* target = type.FromObject(&to);
  void* source = type.FromObject(const_cast<Component*>(&from));
  if (!target || !source) return;
  for (const FieldInfo& field : type.AllFields()) {
    // Fields that are not serialised keep the value the new component was created with.
    if (!field.serialized) continue;
    if (!field.type->CopyAssign) {
      Log::Warning(
          "Instantiate: field " + type.name + "." + field.name + " cannot be copied; it keeps its default.",
          &from);
      continue;
    }
    void* value = field.Address(target);
    field.type->CopyAssign(value, field.Address(source));
    // Works on the copied value, so the original's references are left alone.
    Remap(value, *field.type);
  }
}

void Cloner::Remap(void* value, const TypeInfo& type) {
  switch (type.kind) {
    case TypeKind::ObjectRef: {
      Object* target = type.GetObject(value);
      if (!target) return;
      // A reference to a copied child becomes one to the child's copy; a target outside the tree
      // is not found and stays as it is.
      if (auto it = copies_.find(target); it != copies_.end()) type.SetObject(value, it->second);
      return;
    }
    case TypeKind::List:
    case TypeKind::Array: {
      const std::size_t count = type.Size(value);
      for (std::size_t i = 0; i < count; ++i)
        Remap(type.Element(value, i), *type.elementType);
      return;
    }
    case TypeKind::Map:
      // Only the values are remapped; keys stay as copied.
      ForEachEntry(type, value, [&](const void*, void* entry) { Remap(entry, *type.valueType); });
      return;
    case TypeKind::Optional:
      if (type.HasValue(value)) Remap(type.Get(value), *type.innerType);
      return;
    case TypeKind::Pointer: {
      // Follows the type reported for the held object, not the declared one; an empty pointer has
      // nothing to remap.
      const TypedPointer held = type.GetDynamic ? type.GetDynamic(value) : TypedPointer{};
      if (held.object) Remap(held.object, *held.type);
      return;
    }
    case TypeKind::Class:
      // Visits all reflected fields, including those not serialised, unlike CopyFields.
      for (const FieldInfo& field : type.AllFields())
        Remap(field.Address(value), *field.type);
      return;
    default:
      return;
  }
}

}  // namespace engine
