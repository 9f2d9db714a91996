#pragma once
// A 2D box in the space of its object's rectangle (pivot at the origin, canvas units): a hit area that a
// layout helper keeps matched to the rectangle. OverlapPoint tests a point of that space; OverlapScreenPoint
// a screen position, through the rectangle's place on screen.

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class BoxCollider2D : public Behaviour {
 public:
  Vector2 Size() const { return size; }
  // Negative sizes read as their magnitude.
  void SetSize(Vector2 value);
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value) { offset = value; }

  // Bounds included.
  bool OverlapPoint(Vector2 localPoint) const;
  // False when the object is under no canvas.
  bool OverlapScreenPoint(Vector2 screenPoint) const;

 private:
  Vector2 size{1.0f, 1.0f};
  Vector2 offset;

  REFLECT_DERIVED(BoxCollider2D, Behaviour, FIELD(size, attr::SerializeField),
                  FIELD(offset, attr::SerializeField))
};

}  // namespace engine
