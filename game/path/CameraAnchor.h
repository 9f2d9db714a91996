#pragma once
// A camera pose authored in the editor, applied to the scene's main camera when a unit of play becomes
// current and at the end of a level.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CameraAnchor : public engine::Behaviour {
 public:
  static constexpr float kSmoothSeconds = 1.0f;

  // Editor data: the camera's world pose.
  engine::Vector3 cameraPosition;
  engine::Quaternion cameraRotation = engine::Quaternion::Identity();

  engine::Vector3 CameraPosition() const { return cameraPosition; }
  void SetCameraPosition(const engine::Vector3& position) { cameraPosition = position; }
  engine::Quaternion CameraRotation() const { return cameraRotation; }
  void SetCameraRotation(const engine::Quaternion& rotation) { cameraRotation = rotation; }

  // Moves and turns the main camera to the pose over a second; tweens already on it keep running.
  void ApplySmooth() const;
  // Puts the main camera at the pose now.
  void ApplyInstant() const;

 private:
  REFLECT_DERIVED(CameraAnchor, engine::Behaviour, FIELD(cameraPosition), FIELD(cameraRotation))
};

}  // namespace tapfit
