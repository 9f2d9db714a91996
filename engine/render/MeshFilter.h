#pragma once
// Which mesh an object shows, drawn with the materials of the MeshRenderer on the same object: one of
// the built-in primitives (PrimitiveType.h), or a mesh set from code, which takes its place. A figure
// made of several shapes is several objects, one shape each, under one parent.
//   {"$type": "MeshFilter", "mesh": "Sphere"}

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class MeshFilter : public Behaviour {
 public:
  PrimitiveType Mesh() const { return mesh; }
  void SetMesh(PrimitiveType value) { mesh = value; }

  // The mesh set from code, else the running engine's mesh of the primitive.
  engine::Mesh* SharedMesh() const;
  void SetSharedMesh(engine::Mesh* value) { sharedMesh = value; }

 private:
  PrimitiveType mesh = PrimitiveType::Box;
  Ref<engine::Mesh> sharedMesh;

  REFLECT_DERIVED(MeshFilter, Behaviour, FIELD(mesh, attr::SerializeField))
};

}  // namespace engine
