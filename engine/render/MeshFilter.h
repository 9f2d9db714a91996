#pragma once
// Which shape an object shows: one of the built-in primitives (PrimitiveType.h), drawn with the
// material of the MeshRenderer on the same object. A figure made of several shapes is several objects,
// one shape each, under one parent.
//   {"$type": "MeshFilter", "mesh": "Sphere"}

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class MeshFilter : public Behaviour {
 public:
  PrimitiveType Mesh() const { return mesh; }
  void SetMesh(PrimitiveType value) { mesh = value; }

 private:
  PrimitiveType mesh = PrimitiveType::Box;

  REFLECT_DERIVED(MeshFilter, Behaviour, FIELD(mesh, attr::SerializeField))
};

}  // namespace engine
