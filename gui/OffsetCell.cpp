/*
 * Blends the local position linearly between the two poses: an x offset of 10 at factor 0.25 gives
 * 7.5.
 */
#include "gui/OffsetCell.h"

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace tapfit {

void OffsetCell::ApplyValue(float factor) {
  engine::Transform* transform = GetTransform();
  const engine::Vector3 hidden{offset.x, offset.y, transform->Position().z};
  transform->SetLocalPosition(engine::Vector3::LerpUnclamped(hidden, engine::Vector3::Zero(), factor));
}

}  // namespace tapfit
