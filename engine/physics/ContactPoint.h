#pragma once
// One point where two colliders touch, as seen by the collider that receives the report.

#include "engine/math/Vector3.h"

namespace engine {

struct ContactPoint {
  Vector3 point;         // world position, midway between the two surfaces
  Vector3 normal;        // unit, pointing from the other collider towards this one
  float separation = 0;  // distance between the surfaces; negative when they overlap
  float impulse = 0;     // what the solver applied along the normal in this step
};

}  // namespace engine
