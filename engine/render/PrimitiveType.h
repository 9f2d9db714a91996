#pragma once
// The built-in shapes a mesh filter can name. Each is centred on its object's origin at scale one:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 along Y (flat ends)
//   Capsule   diameter 1, height 2 along Y (a half-sphere at each end), like the default capsule collider
//   Plane     1 x 1 in X and Z, facing +Y, no thickness
// An object's scale stretches the shape, so a box scaled (4, 0.5, 2) is a 4 x 0.5 x 2 slab.

#include "engine/reflect/Reflect.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };
REFLECT_ENUM(PrimitiveType, Box, Sphere, Cylinder, Capsule, Plane)

}  // namespace engine
