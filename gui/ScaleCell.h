#pragma once
// A cell that grows in: hidden at `minScale`, shown at `endScale`.

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "gui/AnimatedCell.h"

namespace tapfit {

class ScaleCell : public AnimatedCell {
 public:
  // Editor data.
  engine::Vector3 endScale = engine::Vector3::One();
  engine::Vector3 minScale = engine::Vector3::Zero();

 protected:
  // Unclamped, so a curve past 1 overshoots the end scale.
  void ApplyValue(float factor) override;

  REFLECT_DERIVED(ScaleCell, AnimatedCell, FIELD(endScale), FIELD(minScale))
};

}  // namespace tapfit
