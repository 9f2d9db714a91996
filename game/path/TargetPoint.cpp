/*
 * Judges a stop by its distance from the transform's current position. The same ignoringAxis mask
 * decides which axes the hit test drops, which coordinates TargetOn leaves empty and which axes
 * get a throw direction, so editing it shifts all three together.
 */
#include "game/path/TargetPoint.h"

#include "engine/object/Transform.h"
#include "engine/render/Gizmos.h"

namespace tapfit {
namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y, Axis::Z};

}  // namespace

engine::Vector3 TargetPoint::Position() const {
  return GetTransform()->Position();
}

std::optional<float> TargetPoint::TargetOn(Axis axis, int component) const {
  if (HasAxis(ignoringAxis, axis)) return std::nullopt;
  return Position()[component];
}

bool TargetPoint::CheckHitOnSuccess(const engine::Vector3& position) const {
  return HitDistance(position) < errorRadius;
}

// With Y ignored, a stop at (3, 9, 4) against a target at the origin is measured from (3, 0, 4),
// which gives 5.
float TargetPoint::HitDistance(const engine::Vector3& position) const {
  engine::Vector3 target = Position();
  engine::Vector3 stop = position;
  for (int i = 0; i < 3; ++i) {
    if (!HasAxis(ignoringAxis, kAxes[i])) continue;
    target[i] = 0;
    stop[i] = 0;
  }
  return engine::Vector3::Distance(stop, target);
}

engine::Vector3 TargetPoint::GetIgnoringDirection() const {
  engine::Vector3 direction;
  for (int i = 0; i < 3; ++i) {
    if (!HasAxis(ignoringAxis, kAxes[i])) continue;
    // With X and Y ignored and only Y negative, the result is (1, -1, 0).
    direction[i] = HasAxis(negativeThrowDirectionAxis, kAxes[i]) ? -1.0f : 1.0f;
  }
  return direction;
}

void TargetPoint::OnDrawGizmosSelected() const {
  const engine::Color previous = engine::Gizmos::GetColor();
  engine::Gizmos::SetColor(engine::Color(0, 0, 1, 0.3f));
  engine::Gizmos::DrawSphere(Position(), errorRadius);
  engine::Gizmos::SetColor(previous);
}

}  // namespace tapfit
