/*
 * Turns a list of markers into a tween route and offers editor helpers to extend, tidy and draw
 * it. Entries can be dead references, so each reader of the list checks them before use.
 */
#include "game/path/MovingPath.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Gizmos.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

PathPoint* LastLivePoint(const std::vector<engine::Ref<PathPoint>>& points) {
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    if (*it) return it->Get();
  }
  return nullptr;
}

}  // namespace

const engine::TweenPath& MovingPath::Path() {
  if (tweenPath) return *tweenPath;
  std::vector<engine::Vector3> waypoints;
  waypoints.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A dead marker costs only its own waypoint: its neighbours are joined directly. The logged
    // number is the index in the list, not in the route.
    if (!path[i]) {
      CustomDebug::LogWarningFormat("MovingPath '{0}': point {1} is missing; the route skips it.", Name(),
                                    static_cast<int>(i));
      continue;
    }
    waypoints.push_back(path[i]->Position());
  }
  tweenPath.emplace(std::move(waypoints), engine::PathType::Linear, 1);
  return *tweenPath;
}

engine::Vector3 MovingPath::StartPosition() const {
  for (const engine::Ref<PathPoint>& point : path) {
    if (point) return point->Position();
  }
  return engine::Vector3::Zero();
}

void MovingPath::AddKeyPointToPath(PathPoint* point) {
  if (!point) {
    CustomDebug::LogWarning("MovingPath.AddKeyPointToPath: no point to add.", this);
    return;
  }
  engine::Vector3 placement = engine::Vector3::Zero();
  if (PathPoint* last = LastLivePoint(path)) {
    // With the last live marker at (2, 0, 3) the new one lands at (3, 0, 3).
    placement = last->Position() + engine::Vector3(1, 0, 0);
    point->SetNewSizeGizmos(last->SizeGizmos());
  }
  ClearNullable();
  path.emplace_back(point);
  point->GetTransform()->SetPosition(placement);
}

void MovingPath::ClearNullable() {
  std::erase_if(path, [](const engine::Ref<PathPoint>& point) { return !point; });
}

void MovingPath::OnDrawGizmos() {
  const engine::Color previous = engine::Gizmos::GetColor();
  engine::Gizmos::SetColor(engine::Color(1, 0, 0, 0.7f));
  // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size. After a
  // clean-up i stays put, which is right because the entries before it were already found live and
  // do not shift.
  for (std::size_t i = 0; i + 1 < path.size();) {
    if (!path[i] || !path[i + 1]) {
      // Every dead entry goes at once, so this runs at most once per overlay.
      ClearNullable();
      continue;
    }
    engine::Gizmos::DrawLine(path[i]->Position(), path[i + 1]->Position());
    ++i;
  }
  engine::Gizmos::SetColor(previous);
}

}  // namespace tapfit
