/*
 * Records debug spheres and lines into the running engine's GizmoList. Each call looks the list up
 * afresh, so colour and primitives belong to that engine, and without one the call falls back to a
 * default or does nothing.
 */
#include "engine/render/Gizmos.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

GizmoList* List(const char* call) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine) return &engine->Module<GizmoList>();
  Log::Warning(std::string("Gizmos::") + call + ": no engine is running; nothing drawn");
  return nullptr;
}

// Primitives returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<GizmoPrimitive> kNone;

}  // namespace

Color Gizmos::GetColor() {
  GizmoList* list = List("GetColor");
  return list ? list->color : Color::White();
}

void Gizmos::SetColor(Color color) {
  if (GizmoList* list = List("SetColor")) list->color = color;
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
  if (GizmoList* list = List("DrawSphere"))
    list->primitives.push_back({GizmoPrimitive::Kind::Sphere, list->color, center, Vector3::Zero(), radius});
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  if (GizmoList* list = List("DrawLine"))
    list->primitives.push_back({GizmoPrimitive::Kind::Line, list->color, from, to, 0});
}

// Refers to the live list: later draws extend it and Clear empties it, so finish reading before
// clearing.
const std::vector<GizmoPrimitive>& Gizmos::Primitives() {
  GizmoList* list = List("Primitives");
  return list ? list->primitives : kNone;
}

void Gizmos::Clear() {
  GizmoList* list = List("Clear");
  if (!list) return;
  list->primitives.clear();
  list->color = Color::White();
}

}  // namespace engine
