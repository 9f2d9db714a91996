/*
 * Takes the point's position from its transform on each call and draws the sphere there, handing
 * the shared gizmo colour back afterwards.
 */
#include "game/path/PathPoint.h"

#include "engine/object/Transform.h"
#include "engine/render/Gizmos.h"

namespace tapfit {

engine::Vector3 PathPoint::Position() const {
  return GetTransform()->Position();
}

void PathPoint::OnDrawGizmos() const {
  const engine::Color previous = engine::Gizmos::GetColor();
  engine::Gizmos::SetColor(engine::Color(1, 0, 0, 0.3f));
  engine::Gizmos::DrawSphere(Position(), sizeGizmos);
  engine::Gizmos::SetColor(previous);
}

}  // namespace tapfit
