#pragma once
// A viewpoint on the scene: where its object stands and looks, and how it projects (perspective or
// orthographic). The renderer draws through the main camera; game code moves that camera's transform.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first active and enabled camera, in scene order, whose object is tagged "MainCamera";
  // nullptr when there is none.
  static Camera* Main();

  // Vertical field of view in degrees, for perspective projection.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  // Half the height of the orthographic view volume, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size) { orthographicSize = size; }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float distance) { nearClipPlane = distance; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float distance) { farClipPlane = distance; }
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color) { backgroundColor = color; }

  // Width over height of the screen; 1 when the screen has no size.
  float Aspect() const;
  // World to view space: right-handed, the camera looking down -Z (see Matrix4x4.h). Scale is ignored.
  Matrix4x4 WorldToCameraMatrix() const;
  // View to clip space for the screen's aspect.
  Matrix4x4 ProjectionMatrix() const;

 private:
  float fieldOfView = 60.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};

  REFLECT_DERIVED(Camera, Behaviour, FIELD(fieldOfView, attr::SerializeField),
                  FIELD(orthographic, attr::SerializeField), FIELD(orthographicSize, attr::SerializeField),
                  FIELD(nearClipPlane, attr::SerializeField), FIELD(farClipPlane, attr::SerializeField),
                  FIELD(backgroundColor, attr::SerializeField))
};

}  // namespace engine
