#pragma once
// Builds the mesh of a built-in shape (PrimitiveType.h gives their sizes), with outward normals and
// texture coordinates. Every triangle winds so that Cross(b - a, c - a) points out of the shape.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

std::unique_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type);

}  // namespace engine
