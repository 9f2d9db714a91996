/*
 * Implements the six coordinate setters through one helper that takes the space and the axis
 * index, and builds the path of a transform by climbing its parents. The setters log a none
 * transform under their own name and change nothing.
 */
#include "core/helpers/TransformExtension.h"

#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace {

enum class Space { Local, World };

// The axis indexes the vector directly, so it must be 0, 1 or 2 for x, y or z. The position is
// read and written back in the same space; mixing the two would move the other coordinates under a
// displaced parent.
void SetCoordinate(engine::Transform* t, Space space, int axis, float value, const char* operation) {
  if (!t) {
    CustomDebug::LogError(std::string(operation) + ": the transform is none");
    return;
  }
  engine::Vector3 position = space == Space::Local ? t->LocalPosition() : t->Position();
  position[axis] = value;
  if (space == Space::Local) {
    t->SetLocalPosition(position);
  } else {
    t->SetPosition(position);
  }
}

}  // namespace

void TransformExtension::SetLocalPositionX(engine::Transform* t, float value) {
  SetCoordinate(t, Space::Local, 0, value, "SetLocalPositionX");
}
void TransformExtension::SetLocalPositionY(engine::Transform* t, float value) {
  SetCoordinate(t, Space::Local, 1, value, "SetLocalPositionY");
}
void TransformExtension::SetLocalPositionZ(engine::Transform* t, float value) {
  SetCoordinate(t, Space::Local, 2, value, "SetLocalPositionZ");
}
void TransformExtension::SetGlobalPositionX(engine::Transform* t, float value) {
  SetCoordinate(t, Space::World, 0, value, "SetGlobalPositionX");
}
void TransformExtension::SetGlobalPositionY(engine::Transform* t, float value) {
  SetCoordinate(t, Space::World, 1, value, "SetGlobalPositionY");
}
void TransformExtension::SetGlobalPositionZ(engine::Transform* t, float value) {
  SetCoordinate(t, Space::World, 2, value, "SetGlobalPositionZ");
}

// Climbing yields the leaf first, so for Root/Child/t the chain holds t, Child, Root and is read
// backwards to give "/Root/Child/t". A none transform gives an empty string.
std::string TransformExtension::FullTransformName(const engine::Transform* t) {
  std::vector<const engine::Transform*> chain;
  for (; t; t = t->Parent())
    chain.push_back(t);
  std::string name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    name += "/" + (*it)->Name();
  return name;
}

}  // namespace tapfit
