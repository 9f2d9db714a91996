#pragma once
// Debug drawing for editor overlays: solid spheres and lines in world space, each in the colour set
// when it was drawn. Primitives collect in one list until the debug overlay that draws them takes
// them (Clear); nothing is drawn by this file itself. Main thread only.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct GizmoPrimitive {
  enum class Kind { Sphere, Line };

  Kind kind = Kind::Sphere;
  Color color;
  Vector3 a;  // the sphere's centre, or the line's start
  Vector3 b;  // the line's end
  float radius = 0;
};

class Gizmos {
 public:
  Gizmos() = delete;

  // The colour of the next primitives; white until set.
  static Color GetColor();
  static void SetColor(Color color);

  static void DrawSphere(Vector3 center, float radius);
  static void DrawLine(Vector3 from, Vector3 to);

  // What was drawn since the last Clear, in drawing order.
  static const std::vector<GizmoPrimitive>& Primitives();
  // Drops the primitives and puts the colour back to white.
  static void Clear();
};

}  // namespace engine
