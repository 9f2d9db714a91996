#include "engine/render/Gizmos.h"

namespace engine {
namespace {

struct GizmoState {
  Color color = Color::White();
  std::vector<GizmoPrimitive> primitives;
};

GizmoState& State() {
  static GizmoState state;
  return state;
}

}  // namespace

Color Gizmos::GetColor() {
  return State().color;
}

void Gizmos::SetColor(Color color) {
  State().color = color;
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
  GizmoState& state = State();
  state.primitives.push_back({GizmoPrimitive::Kind::Sphere, state.color, center, Vector3::Zero(), radius});
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  GizmoState& state = State();
  state.primitives.push_back({GizmoPrimitive::Kind::Line, state.color, from, to, 0});
}

const std::vector<GizmoPrimitive>& Gizmos::Primitives() {
  return State().primitives;
}

void Gizmos::Clear() {
  GizmoState& state = State();
  state.primitives.clear();
  state.color = Color::White();
}

}  // namespace engine
