#pragma once
// A route for path tweens: waypoints joined by straight segments, measured once so a tween can ask
// for the point at any fraction of the length (equal steps of the fraction are equal distances,
// which gives a constant speed along the route).

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenPath {
 public:
  TweenPath() = default;
  // `resolution` is the number of subdivisions per segment; straight segments need no more than one,
  // so a linear path keeps it only as a setting. Values below 1 are logged and raised to 1.
  explicit TweenPath(std::vector<Vector3> waypoints, PathType type = PathType::Linear, int resolution = 1);

  const std::vector<Vector3>& Waypoints() const { return waypoints_; }
  PathType Type() const { return type_; }
  int Resolution() const { return resolution_; }
  bool IsEmpty() const { return waypoints_.empty(); }
  float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }

  // The point at `fraction` (clamped to 0..1) of the length; the first waypoint for a route of no
  // length, the zero vector for an empty one.
  Vector3 PointAt(float fraction) const;

 private:
  std::vector<Vector3> waypoints_;
  std::vector<float> distances_;  // distance along the route from the first waypoint to each waypoint
  PathType type_ = PathType::Linear;
  int resolution_ = 1;
};

}  // namespace engine
