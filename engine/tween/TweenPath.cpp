/*
 * Measures a route of straight segments once, at construction, and then turns a fraction of its
 * length into a point by searching the stored distances.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution)
    : waypoints_(std::move(waypoints)), type_(type), resolution_(resolution) {
  if (resolution_ < 1) {
    Log::Warning("TweenPath: resolution " + std::to_string(resolution) + " is below 1; using 1.");
    resolution_ = 1;
  }
  distances_.reserve(waypoints_.size());
  float total = 0.0f;
  // Keeps one running distance per waypoint, starting at 0 and not decreasing for finite points.
  // Waypoints at x = 0, 2, 2 and 8 give 0, 2, 2, 8; the repeated point adds an equal entry.
  for (std::size_t i = 0; i < waypoints_.size(); ++i) {
    if (i > 0) total += Vector3::Distance(waypoints_[i - 1], waypoints_[i]);
    distances_.push_back(total);
  }
}

Vector3 TweenPath::PointAt(float fraction) const {
  if (waypoints_.empty()) return Vector3::Zero();
  const float length = Length();
  // Covers a single waypoint or coinciding ones, and, written as a negation, a NaN length too.
  if (!(length > 0.0f)) return waypoints_.front();
  const float distance = Mathf::Clamp01(fraction) * length;
  // The first waypoint lying beyond `distance` ends the segment that holds it.
  auto end = std::upper_bound(distances_.begin(), distances_.end(), distance);
  // At the full length no entry lies beyond, so the last waypoint is returned exactly.
  if (end == distances_.end()) return waypoints_.back();
  const auto i = static_cast<std::size_t>(end - distances_.begin());
  // The entry found is strictly greater than `distance`, which is at least 0, the first entry. So
  // `i` is at least 1 and `span` is above 0, even with repeated waypoints. With distances 0, 2, 2,
  // 8 and fraction 0.5, the distance is 4, `i` is 3 and the point lies (4 - 2) / 6, a third of the
  // way along the last segment.
  const float from = distances_[i - 1];
  const float span = distances_[i] - from;
  return Vector3::LerpUnclamped(waypoints_[i - 1], waypoints_[i], (distance - from) / span);
}

}  // namespace engine
