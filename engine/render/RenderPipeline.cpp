/*
 * Runs each frame from the frame loop's render phase: build the draw list, begin the frame on the
 * device, raise the passes in enum order. RenderFrame leaves the frame open so that DrawMeshNow
 * can still add to it, and FinishFrame closes it. SetDevice and the next RenderFrame call
 * FinishFrame first, so an open frame ends on the device that began it.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/object/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"

namespace engine {

RenderPipeline::RenderPipeline(Engine& engine)
    : engine_(engine), device_(std::make_unique<NullGraphicsDevice>()) {
  engine.Module<RenderAssets>();  // before this module, so it outlives every frame this one draws
  engine.GetFrameLoop().Phase(FramePhase::Render).Add(Delegate<void()>(this, &RenderPipeline::OnRenderPhase));
  // Added here, before other modules can reach the pass, so the scene comes first within it.
  Pass(RenderPass::Scene).Add(Delegate<void(RenderContext&)>(this, &RenderPipeline::DrawScene));
}

RenderPipeline::~RenderPipeline() {
  // The delegate holds this object's address, so it must leave the loop before the pipeline is
  // gone.
  engine_.GetFrameLoop()
      .Phase(FramePhase::Render)
      .Remove(Delegate<void()>(this, &RenderPipeline::OnRenderPhase));
}

RenderPipeline* RenderPipeline::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<RenderPipeline>() : nullptr;
}

void RenderPipeline::SetDevice(std::unique_ptr<GraphicsDevice> device) {
  FinishFrame();
  device_ = device ? std::move(device) : std::make_unique<NullGraphicsDevice>();
}

void RenderPipeline::OnRenderPhase() {
  RenderFrame();
}

void RenderPipeline::RenderFrame() {
  FinishFrame();  // a host that never finished the last frame
  const Camera* camera = Camera::Main();
  // Warns once per stretch without a camera; the flag resets when one is found, so losing it again
  // warns again.
  if (!camera && !warnedNoCamera_) {
    Log::Warning("Renderer: no active camera tagged \"" + std::string(Camera::kMainCameraTag) +
                 "\"; frames are cleared and the scene is not drawn");
  }
  warnedNoCamera_ = !camera;
  BuildDrawList(camera, light_, drawList_);

  const ApplicationState& application = engine_.GetApplication();
  RenderContext context{*device_, drawList_, RenderPass::Scene, application.ScreenWidth(),
                        application.ScreenHeight()};
  device_->BeginFrame(context.width, context.height, drawList_);
  // Set before the passes run, so their drawers can already use DrawMeshNow.
  frameOpen_ = true;
  for (int pass = 0; pass < static_cast<int>(RenderPass::Count); ++pass) {
    context.pass = static_cast<RenderPass>(pass);
    passes_[pass].Raise(context);
  }
}

void RenderPipeline::FinishFrame() {
  if (!frameOpen_) return;
  // Cleared before EndFrame, so a repeated or nested call returns at once.
  frameOpen_ = false;
  device_->EndFrame();
}

void RenderPipeline::DrawScene(RenderContext& context) {
  if (context.drawList.hasCamera) context.device.DrawScene(context.drawList);
}

// Goes straight to the device, bypassing the draw list.
void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
  RenderPipeline* pipeline = RenderPipeline::Current();
  if (!pipeline || !pipeline->FrameOpen()) {
    Log::Warning("Graphics::DrawMeshNow: no frame is being drawn; nothing drawn");
    return;
  }
  pipeline->Device().DrawMeshNow(mesh, matrix, subMesh);
}

}  // namespace engine
