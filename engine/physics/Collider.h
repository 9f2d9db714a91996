#pragma once
// Base of the shapes that give a scene object a solid body. A collider joins the nearest rigid body
// on its object or above it (several colliders of one body form one compound); without a body it is
// static. A trigger collider reports what enters and leaves it and never pushes anything.

#include "engine/object/Behaviour.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsBody;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool trigger);

  // The rigid body this collider moves with, or nullptr when it is static.
  Rigidbody* AttachedRigidbody() const;

  // The solid in this collider's own object frame, scaled by `scale` (the object's world scale).
  virtual ColliderShape LocalShape(const Vector3& scale) const = 0;

 protected:
  Collider() = default;

  // These put the collider in and out of the world: an override must call them.
  void OnEnable() override;
  void OnDisable() override;
  // Tells the world the shape changed, so the body is rebuilt before it is next used.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  bool isTrigger = false;

  PhysicsBody* body_ = nullptr;  // the world's record this collider is part of; set by the world
  bool registered_ = false;      // enabled on an active object, so the world places it each step

  REFLECT_DERIVED(Collider, Behaviour, FIELD(isTrigger, attr::SerializeField))
};

}  // namespace engine
