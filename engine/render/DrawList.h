#pragma once
// One frame's drawing, as plain data: the camera, the sun, and the draw items of every renderer that
// takes part, opaque ones front to back and see-through ones back to front. Building it walks the scene
// and needs no graphics device, so it is tested and measured on its own; a device then executes it.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Shader;

struct CameraView {
  Matrix4x4 view;  // world to view (Camera::WorldToCameraMatrix)
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
  Vector3 position;
  Vector3 forward;
  Color clearColor;
  bool orthographic = false;
};

// The sun: where its light travels, and the two ambient colours that wrap round the shapes.
struct DirectionalLight {
  Vector3 direction = Vector3(-0.35f, -0.85f, 0.4f).Normalized();
  Color color{1.0f, 0.97f, 0.92f, 1.0f};
  float intensity = 0.5f;
  Color skyColor{0.5f, 0.53f, 0.58f, 1.0f};      // ambient from above
  Color groundColor{0.36f, 0.34f, 0.33f, 1.0f};  // ambient from below
  // Beyond fogStart the scene fades towards the sky's horizon, up to fogAmount at fogEnd and after.
  float fogStart = 14.0f;
  float fogEnd = 45.0f;
  float fogAmount = 0.65f;
  float shadowStrength = 0.75f;  // how much of the sun a shadow takes away
  bool shadows = true;
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;  // never none: a missing one is the white default
  const Shader* shader = nullptr;
  Matrix4x4 model;
  Color color;              // the material's "_Color"
  Vector3 worldCenter;      // of the mesh's bounds
  float worldRadius = 0;    // a sphere around those bounds
  float depth = 0;          // along the camera's forward, from the camera
  std::uint32_t order = 0;  // position in the scene walk, so equal keys keep scene order
  bool castShadows = true;
  bool mirrored = false;  // a negative scale turns the triangles inside out
};

class DrawList {
 public:
  bool hasCamera = false;
  CameraView camera;
  DirectionalLight light;
  // World to the sun's clip space, covering every opaque item; valid when hasShadows.
  bool hasShadows = false;
  Matrix4x4 lightViewProjection;
  std::vector<DrawItem> opaque;       // front to back
  std::vector<DrawItem> transparent;  // back to front, drawn blended after the opaque ones

  void Clear();
  std::size_t Size() const { return opaque.size() + transparent.size(); }
};

// Fills `out` (keeping its storage, so a steady frame allocates nothing) from the loaded scenes and the
// objects that survive scene changes, as `camera` sees them on the screen (its aspect). Objects
// inactive in the hierarchy and disabled renderers are left out. With no camera the list has no camera
// and no items.
void BuildDrawList(const Camera* camera, const DirectionalLight& light, DrawList& out);

}  // namespace engine
