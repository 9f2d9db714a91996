#pragma once
// One marker of a moving path, placed in the editor; the path runs through the markers' positions.

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class PathPoint : public engine::Behaviour {
 public:
  // Editor data: radius of the sphere that marks the point in the scene view.
  float sizeGizmos = 0.3f;

  engine::Vector3 Position() const;
  float SizeGizmos() const { return sizeGizmos; }
  void SetNewSizeGizmos(float size) { sizeGizmos = size; }

  // Editor overlay: a translucent red sphere at the point.
  void OnDrawGizmos() const;

 private:
  REFLECT_DERIVED(PathPoint, engine::Behaviour, FIELD(sizeGizmos))
};

}  // namespace tapfit
