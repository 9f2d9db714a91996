#pragma once
// A cell that slides in: hidden it sits at `offset` from its parent's origin, shown at the origin.

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "gui/AnimatedCell.h"

namespace tapfit {

class OffsetCell : public AnimatedCell {
 public:
  // Editor data: the local displacement of the hidden pose.
  engine::Vector2 offset;

 protected:
  // Unclamped, so a curve past 1 overshoots the origin. The depth is read from the world position, as
  // the cells are authored on flat canvases.
  void ApplyValue(float factor) override;

  REFLECT_DERIVED(OffsetCell, AnimatedCell, FIELD(offset))
};

}  // namespace tapfit
