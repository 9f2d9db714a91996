#pragma once
// Points on linear, quadratic and cubic Bezier curves, and point lists along them for paths.

#include <vector>

#include "engine/math/Vector3.h"

namespace tapfit {

class Bezier {
 public:
  Bezier() = delete;

  static engine::Vector3 GetLinearPoint(engine::Vector3 start, engine::Vector3 end, float t);
  static engine::Vector3 GetQuadraticPoint(engine::Vector3 start, engine::Vector3 end, engine::Vector3 pivot,
                                           float t);
  static engine::Vector3 GetCubicPoint(engine::Vector3 start, engine::Vector3 end, engine::Vector3 pivot1,
                                       engine::Vector3 pivot2, float t);

  // Curves: `pointsCount` points at t = (i + 1) / pointsCount, so the start is left out and the last
  // point is the end; none for a count of 0 or less.
  static std::vector<engine::Vector3> GetLinearCurve(engine::Vector3 start, engine::Vector3 end,
                                                     int pointsCount);
  static std::vector<engine::Vector3> GetQuadraticCurve(engine::Vector3 start, engine::Vector3 end,
                                                        engine::Vector3 pivot, int pointsCount);
  // With pivot1 equal to pivot2, the quadratic curve through that pivot.
  static std::vector<engine::Vector3> GetCubicCurve(engine::Vector3 start, engine::Vector3 end,
                                                    engine::Vector3 pivot1, engine::Vector3 pivot2,
                                                    int points);
  // A bow in the XY plane: the pivot sits at right angles to the segment's middle, half the segment's
  // length times `curviness` away (positive bends to the right of start -> end), with Z 0. A curviness
  // of 0, or a segment with no extent in XY (nowhere to bend), gives the straight line.
  static std::vector<engine::Vector3> GetQuadraticCurve(engine::Vector3 start, engine::Vector3 end,
                                                        float curviness, int pointsCount);
};

}  // namespace tapfit
