#pragma once
// One-coordinate position setters and a readable path of a transform, for game code and logs.

#include <string>

#include "engine/object/Transform.h"

namespace tapfit {

class TransformExtension {
 public:
  TransformExtension() = delete;

  // Each replaces one coordinate of the local or world position and keeps the other two.
  static void SetLocalPositionX(engine::Transform* t, float value);
  static void SetLocalPositionY(engine::Transform* t, float value);
  static void SetLocalPositionZ(engine::Transform* t, float value);
  static void SetGlobalPositionX(engine::Transform* t, float value);
  static void SetGlobalPositionY(engine::Transform* t, float value);
  static void SetGlobalPositionZ(engine::Transform* t, float value);

  // "/Root/Child/t": a slash and the name of every transform from the root down to `t`.
  static std::string FullTransformName(const engine::Transform* t);
};

}  // namespace tapfit
