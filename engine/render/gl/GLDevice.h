#pragma once
// The OpenGL 3.3 core graphics device: lit meshes with a sun, a sky and a soft shadow map, see-through
// meshes blended after the opaque ones, and a sky gradient behind everything. It draws into the
// context that is current when it is made: the window's framebuffer, or (offscreen) a framebuffer
// object of its own sized to each frame, which ReadPixels reads back.

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine {

struct GLDeviceOptions {
  bool offscreen = false;  // draw into a framebuffer object instead of the context's own framebuffer
  int samples = 4;         // multisampling of the offscreen target; 0 or 1 for none
  int shadowMapSize = 1024;
};

class GLDevice final : public GraphicsDevice {
 public:
  // nullptr (logged) when the current context cannot build the device's programs.
  static std::unique_ptr<GLDevice> Create(GLDeviceOptions options = {});
  ~GLDevice() override;

  void BeginFrame(int width, int height, const DrawList& list) override;
  void DrawScene(const DrawList& list) override;
  bool SetPass(const Material& material, int pass) override;
  void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) override;
  void DrawSprites(const SpriteBatch& batch) override;
  void EndFrame() override;
  bool ReadPixels(Bitmap& out) override;

  struct State;

 private:
  explicit GLDevice(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
