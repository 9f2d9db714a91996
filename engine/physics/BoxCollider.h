#pragma once
// A box collider: `size` along the object's axes, centred on `center` (both in the object's frame).

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 Center() const { return center; }
  void SetCenter(const Vector3& value);
  Vector3 Size() const { return size; }
  void SetSize(const Vector3& value);

  ColliderShape LocalShape(const Vector3& scale) const override;

 private:
  Vector3 center;
  Vector3 size = Vector3::One();

  REFLECT_DERIVED(BoxCollider, Collider, FIELD(center, attr::SerializeField),
                  FIELD(size, attr::SerializeField))
};

}  // namespace engine
