#pragma once
// Debug drawing for editor overlays: spheres and lines in world space, each in the colour set when it
// was drawn. Primitives collect in the running engine's list (GizmoList) until the overlay that draws
// them takes them (Clear); a call with no engine running is logged and dropped. Main thread only.

#include <vector>

#include "engine/base/EngineModule.h"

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

// One engine's gizmos: the drawing colour and what was drawn since the overlay last took them.
class GizmoList : public EngineModule {
 public:
  explicit GizmoList(Engine&) {}
  Color color = Color::White();
  std::vector<GizmoPrimitive> primitives;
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
