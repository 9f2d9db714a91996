#pragma once
// The solid a collider stands for, already scaled, placed in the frame of the body that carries it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  // Box: half sizes. Sphere: x is the radius. Capsule: x is the radius, y the length of the straight
  // part between the two cap centres.
  Vector3 extents;
  int axis = 1;  // capsule: 0 = X, 1 = Y, 2 = Z
  Vector3 position;
  Quaternion rotation;

  float Volume() const;
  // Equal up to float noise, so a pose recomputed from the same transforms does not rebuild a body.
  bool SameAs(const ColliderShape& other) const;
};

}  // namespace engine
