/*
 * Evaluates linear, quadratic and cubic curves at a parameter t and samples them into lists of
 * points. The curve methods hand a point function to Sample, which alone decides the spacing of t.
 * The curviness form first derives a pivot from the segment, and falls back to a straight line
 * when there is no bend to make.
 */
#include "util/math/Bezier.h"

#include "engine/math/Mathf.h"

namespace tapfit {

using engine::Vector3;

namespace {

// t runs over 1/n, 2/n and so on up to 1, so the start is left out and the end included: four
// points use 0.25, 0.5, 0.75 and 1. A count of zero or less gives an empty list.
template <class PointAt>
std::vector<Vector3> Sample(int pointsCount, const PointAt& pointAt) {
  std::vector<Vector3> points;
  if (pointsCount <= 0) return points;
  points.reserve(static_cast<std::size_t>(pointsCount));
  for (int i = 0; i < pointsCount; ++i)
    points.push_back(pointAt(static_cast<float>(i + 1) / static_cast<float>(pointsCount)));
  return points;
}

}  // namespace

Vector3 Bezier::GetLinearPoint(Vector3 start, Vector3 end, float t) {
  return start + t * (end - start);
}

Vector3 Bezier::GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t) {
  const float u = 1.0f - t;
  return u * u * start + 2.0f * u * t * pivot + t * t * end;
}

Vector3 Bezier::GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t) {
  const float u = 1.0f - t;
  return u * u * u * start + 3.0f * u * u * t * pivot1 + 3.0f * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Vector3> Bezier::GetLinearCurve(Vector3 start, Vector3 end, int pointsCount) {
  return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount) {
  return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vector3> Bezier::GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2,
                                           int points) {
  if (pivot1 == pivot2) return GetQuadraticCurve(start, end, pivot1, points);
  return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount) {
  if (engine::Mathf::Abs(curviness) < engine::Mathf::Epsilon) return GetLinearCurve(start, end, pointsCount);
  const Vector3 middle = start + (end - start) / 2.0f;
  const float halfLength = (end - start).Magnitude() / 2.0f;
  const float dx = end.x - middle.x;
  const float dy = end.y - middle.y;
  const float length = engine::Mathf::Sqrt(dx * dx + dy * dy);
  // A segment along Z only has no right angle in XY; bending it would divide by zero.
  if (length == 0.0f) return GetLinearCurve(start, end, pointsCount);
  // In XY the pivot is the midpoint moved at right angles to the segment, by `curviness` times
  // half its length: (0, 0) to (4, 0) with curviness 1 has middle (2, 0), dx 2 and dy 0, giving
  // (2, -2). A negative curviness bends to the other side.
  const Vector3 pivot(middle.x + halfLength * curviness * dy / length,
                      middle.y - halfLength * curviness * dx / length, 0.0f);
  return GetQuadraticCurve(start, end, pivot, pointsCount);
}

}  // namespace tapfit
