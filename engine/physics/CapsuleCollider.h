#pragma once
// A capsule collider: `height` end to end (caps included) along `direction` (0 = X, 1 = Y, 2 = Z),
// `radius` across, centred on `center` in the object's frame.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 Center() const { return center; }
  void SetCenter(const Vector3& value);
  float Radius() const { return radius; }
  void SetRadius(float value);
  float Height() const { return height; }
  void SetHeight(float value);
  int Direction() const { return direction; }
  // Logs and keeps the current axis for anything but 0, 1 or 2.
  void SetDirection(int axis);

  ColliderShape LocalShape(const Vector3& scale) const override;

 private:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  REFLECT_DERIVED(CapsuleCollider, Collider, FIELD(center, attr::SerializeField),
                  FIELD(radius, attr::SerializeField), FIELD(height, attr::SerializeField),
                  FIELD(direction, attr::SerializeField))
};

}  // namespace engine
