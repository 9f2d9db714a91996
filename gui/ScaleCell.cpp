/*
 * Interpolates the local scale linearly; with the default scales, factor 1.2 gives 1.2.
 */
#include "gui/ScaleCell.h"

#include "engine/object/Transform.h"

namespace tapfit {

void ScaleCell::ApplyValue(float factor) {
  GetTransform()->SetLocalScale(engine::Vector3::LerpUnclamped(minScale, endScale, factor));
}

}  // namespace tapfit
