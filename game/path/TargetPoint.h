#pragma once
// Where a key object belongs: it judges a stop position (hit or miss, some axes left out) and gives the
// direction in which a missed key object is thrown.

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "game/path/Axis.h"

namespace tapfit {

class TargetPoint : public engine::Behaviour {
 public:
  // Editor data.
  float errorRadius = 1.0f;                      // a stop counts as a hit strictly inside this distance
  Axis ignoringAxis = Axis::None;                // left out of the hit test; the glide and the throw use them
  Axis negativeThrowDirectionAxis = Axis::None;  // of the ignored axes, those thrown the negative way

  engine::Vector3 Position() const;
  // That coordinate of Position, or empty when the axis is ignored.
  std::optional<float> TargetX() const { return TargetOn(Axis::X, 0); }
  std::optional<float> TargetY() const { return TargetOn(Axis::Y, 1); }
  std::optional<float> TargetZ() const { return TargetOn(Axis::Z, 2); }

  // True when `position` (world) lies strictly within errorRadius of the target, ignored axes zeroed.
  bool CheckHitOnSuccess(const engine::Vector3& position) const;
  // The distance the hit test measures: from `position` (world) to the target, ignored axes zeroed.
  float HitDistance(const engine::Vector3& position) const;
  // 0 on the axes taking part in the hit test, +1 or -1 on the ignored ones; not normalised.
  engine::Vector3 GetIgnoringDirection() const;

  // Editor overlay while selected: a translucent blue sphere of errorRadius at the target.
  void OnDrawGizmosSelected() const;

 private:
  std::optional<float> TargetOn(Axis axis, int component) const;

  REFLECT_DERIVED(TargetPoint, engine::Behaviour, FIELD(errorRadius), FIELD(ignoringAxis),
                  FIELD(negativeThrowDirectionAxis))
};

}  // namespace tapfit
