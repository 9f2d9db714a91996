#pragma once
// What executes a frame's drawing. The render pipeline calls it in this order each frame: BeginFrame,
// DrawScene, any immediate draws (SetPass, DrawMeshNow) from the drawers of the passes and the GUI, then
// the host's EndFrame before it presents or reads the pixels back.
//
// NullGraphicsDevice draws nothing and needs no GPU: the engine's tests and headless runs use it.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class Material;
class Mesh;

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Starts a frame of width x height pixels cleared to `list`'s camera colour (black without a camera);
  // the list's camera and sun serve the immediate draws of the frame too.
  virtual void BeginFrame(int width, int height, const DrawList& list) = 0;
  virtual void DrawScene(const DrawList& list) = 0;
  // The material the next DrawMeshNow uses; false for a pass the material does not have.
  virtual bool SetPass(const Material& material, int pass) = 0;
  virtual void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) = 0;
  // Flat quads over what is drawn so far, one draw call per run of the batch.
  virtual void DrawSprites(const SpriteBatch& batch) = 0;
  // Finishes the frame's drawing (the host presents after this).
  virtual void EndFrame() = 0;
  // The finished frame's pixels; false when the device has none.
  virtual bool ReadPixels(Bitmap& out) = 0;
};

class NullGraphicsDevice final : public GraphicsDevice {
 public:
  void BeginFrame(int, int, const DrawList&) override { ++frames_; }
  void DrawScene(const DrawList& list) override { items_ += list.Size(); }
  bool SetPass(const Material&, int pass) override { return pass == 0; }
  void DrawMeshNow(const Mesh&, const Matrix4x4&, int) override { ++immediateDraws_; }
  void DrawSprites(const SpriteBatch& batch) override {
    spriteRuns_ += batch.runs.size();
    sprites_ += batch.vertices.size() / 6;
  }
  void EndFrame() override {}
  bool ReadPixels(Bitmap&) override { return false; }

  int Frames() const { return frames_; }
  std::size_t ItemsDrawn() const { return items_; }
  int ImmediateDraws() const { return immediateDraws_; }
  // Sprite draw calls (runs) and quads since the device was made.
  std::size_t SpriteRuns() const { return spriteRuns_; }
  std::size_t Sprites() const { return sprites_; }

 private:
  int frames_ = 0;
  std::size_t items_ = 0;
  int immediateDraws_ = 0;
  std::size_t spriteRuns_ = 0;
  std::size_t sprites_ = 0;
};

}  // namespace engine
