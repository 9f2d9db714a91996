/*
 * Resolves the other side's transform on demand and bounds-checks contact access.
 */
#include "engine/physics/Collision.h"

#include <stdexcept>
#include <string>

#include "engine/object/GameObject.h"

namespace engine {

Transform* Collision::GetTransform() const {
  // The reference reads empty after the object is destroyed, so callers must expect nullptr.
  GameObject* object = gameObject_.Get();
  return object ? object->GetTransform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
  if (index < 0 || index >= ContactCount())
    throw std::out_of_range("Collision: contact " + std::to_string(index) + " of " +
                            std::to_string(ContactCount()));
  return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
