/*
 * Answers name, tag and transform queries from the owning scene object, so SetName on a component
 * renames the whole object.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
  // Needs gameObject_, which is null until an owner is assigned.
  return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
  return gameObject_->Name();
}

void Component::SetName(std::string name) {
  gameObject_->SetName(std::move(name));
}

const std::string& Component::Tag() const {
  return gameObject_->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

}  // namespace engine
