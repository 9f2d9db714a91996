/*
 * Finds the main camera and derives the two matrices that carry a world point to clip space. The
 * view matrix comes from the object's transform, the projection from the lens fields and the
 * screen's current aspect; nothing is cached, so each call reflects the latest state.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"

namespace engine {

Camera* Camera::Main() {
  // Scenes hold few cameras, so a search per call costs less than keeping a registry in step.
  std::vector<Camera*> cameras;
  FindObjectsOfType(cameras);
  for (Camera* camera : cameras) {
    if (camera->IsActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

float Camera::Aspect() const {
  const int width = Screen::Width();
  const int height = Screen::Height();
  if (width <= 0 || height <= 0) return 1.0f;
  return static_cast<float>(width) / static_cast<float>(height);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* transform = GetTransform();
  // Unit scale keeps a scaled object or parent from stretching the view.
  const Matrix4x4 cameraToWorld =
      Matrix4x4::TRS(transform->Position(), transform->Rotation(), Vector3::One());
  // Flips Z after the inverse: a point 5 units ahead on the camera's +Z lands at -5.
  return Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
  const float halfHeight = orthographicSize;
  // Size 5 on a 1920x1080 screen gives a half width of about 8.89.
  const float halfWidth = orthographicSize * aspect;
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
}

}  // namespace engine
