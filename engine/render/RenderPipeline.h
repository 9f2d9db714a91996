#pragma once
// Draws each frame through a graphics device, at the engine's render phase: builds the draw list from
// the main camera, then runs the passes in their fixed order (RenderPass.h). The scene pass starts with
// the 3D scene; every pass is a slot where other modules add drawers (canvases, overlay, toasts), which
// run in the order they were added within their pass. The frame stays open for immediate draws until
// the host calls FinishFrame and presents or reads back the pixels.
//
// An engine without a pipeline renders nothing and runs exactly as before; a pipeline with the null
// device builds the list and runs the passes but draws nothing.
//
//   engine.Module<RenderPipeline>().SetDevice(std::move(device));
//   engine.Step(dt);
//   pipeline.FinishFrame();  // then swap, or ReadPixels for a screenshot

#include <memory>

#include "engine/base/EngineModule.h"
#include "engine/event/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPass.h"

namespace engine {

class Engine;

// What a drawer of a pass gets.
struct RenderContext {
  GraphicsDevice& device;
  const DrawList& drawList;
  RenderPass pass;
  int width;
  int height;
};

class RenderPipeline : public EngineModule {
 public:
  explicit RenderPipeline(Engine& engine);
  ~RenderPipeline() override;

  // The running engine's pipeline, or nullptr when it has none (never makes one).
  static RenderPipeline* Current();

  // Starts with the null device; nullptr puts it back.
  void SetDevice(std::unique_ptr<GraphicsDevice> device);
  GraphicsDevice& Device() { return *device_; }

  // The slot of `pass`.
  Event<RenderContext&>& Pass(RenderPass pass) { return passes_[static_cast<int>(pass)]; }

  DirectionalLight& Light() { return light_; }
  const DrawList& LastDrawList() const { return drawList_; }

  // One frame's drawing; the render phase calls it. Public for hosts and benchmarks that drive it.
  void RenderFrame();
  // Closes the frame RenderFrame opened; nothing when none is open.
  void FinishFrame();
  // Between RenderFrame and FinishFrame: immediate draws land in the frame.
  bool FrameOpen() const { return frameOpen_; }

 private:
  void OnRenderPhase();
  void DrawScene(RenderContext& context);

  Engine& engine_;
  std::unique_ptr<GraphicsDevice> device_;
  Event<RenderContext&> passes_[static_cast<int>(RenderPass::Count)];
  DirectionalLight light_;
  DrawList drawList_;
  bool frameOpen_ = false;
  bool warnedNoCamera_ = false;
};

// Immediate drawing into the open frame, for code that draws a mesh itself.
class Graphics {
 public:
  Graphics() = delete;
  // Draws sub-mesh `subMesh` of `mesh` at `matrix` with the material of the last Material::SetPass.
  // Nothing (logged once a frame) outside an open frame.
  static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh = 0);
};

}  // namespace engine
