/*
 * Sends the main camera to the stored pose, either by a pair of tweens or in one step. Both ways
 * look the camera up at each call and do nothing, apart from a warning, when there is none.
 */
#include "game/path/CameraAnchor.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// The anchor is passed only to give the warning its context.
engine::Transform* MainCameraTransform(const CameraAnchor& anchor) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    CustomDebug::LogWarning("CameraAnchor: there is no main camera to move.", &anchor);
    return nullptr;
  }
  return camera->GetTransform();
}

}  // namespace

void CameraAnchor::ApplySmooth() const {
  engine::Transform* camera = MainCameraTransform(*this);
  if (!camera) return;
  engine::DOMove(camera, cameraPosition, kSmoothSeconds);
  engine::DORotate(camera, cameraRotation.EulerAngles(), kSmoothSeconds, engine::RotateMode::Fast);
}

void CameraAnchor::ApplyInstant() const {
  engine::Transform* camera = MainCameraTransform(*this);
  if (!camera) return;
  camera->SetPositionAndRotation(cameraPosition, cameraRotation);
}

}  // namespace tapfit
