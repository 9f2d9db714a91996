#pragma once
// A sphere collider of `radius` about `center` (in the object's frame); scaled by the largest axis.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 Center() const { return center; }
  void SetCenter(const Vector3& value);
  float Radius() const { return radius; }
  void SetRadius(float value);

  ColliderShape LocalShape(const Vector3& scale) const override;

 private:
  Vector3 center;
  float radius = 0.5f;

  REFLECT_DERIVED(SphereCollider, Collider, FIELD(center, attr::SerializeField),
                  FIELD(radius, attr::SerializeField))
};

}  // namespace engine
