#pragma once
// The nearest collider a ray met.

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
 public:
  Vector3 Point() const { return point_; }
  Vector3 Normal() const { return normal_; }
  float Distance() const { return distance_; }
  Collider* GetCollider() const { return collider_.Get(); }
  // nullptr when the collider is static.
  Rigidbody* GetRigidbody() const { return rigidbody_.Get(); }
  // The rigid body's transform, or the collider's when it has no body.
  Transform* GetTransform() const;

 private:
  friend class PhysicsWorld;

  Vector3 point_;
  Vector3 normal_;
  float distance_ = 0;
  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
};

}  // namespace engine
