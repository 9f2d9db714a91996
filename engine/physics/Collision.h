#pragma once
// What a collision report tells a behaviour about the other side of the contact. References read
// empty once the object they name is destroyed.

#include <array>
#include <cstddef>
#include <span>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
 public:
  // The other side's rigid body object, or the other collider's object when it has no body.
  GameObject* GetGameObject() const { return gameObject_.Get(); }
  Transform* GetTransform() const;
  Collider* GetCollider() const { return collider_.Get(); }
  // nullptr when the other collider is static.
  Rigidbody* GetRigidbody() const { return rigidbody_.Get(); }

  // The first kMaxContacts points of the contact (a pair rarely has more); empty in an exit report.
  // Kept inline, so a report allocates nothing.
  static constexpr int kMaxContacts = 8;
  std::span<const ContactPoint> Contacts() const {
    return {contacts_.data(), static_cast<std::size_t>(count_)};
  }
  int ContactCount() const { return count_; }
  // Throws std::out_of_range for an index outside the contacts.
  const ContactPoint& GetContact(int index) const;

  // Velocity of the other side relative to this one just before the contact began.
  Vector3 RelativeVelocity() const { return relativeVelocity_; }
  // Total impulse the solver applied to this side to resolve the contact in its first step.
  Vector3 Impulse() const { return impulse_; }

 private:
  friend class ContactTracker;

  Ref<GameObject> gameObject_;
  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
  std::array<ContactPoint, kMaxContacts> contacts_{};
  int count_ = 0;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
};

}  // namespace engine
