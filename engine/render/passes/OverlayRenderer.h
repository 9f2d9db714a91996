#pragma once
// The overlay pass: the frame's gizmos (lines, and spheres as three wire circles) in world space over
// the scene, then the immediate-mode GUI's controls in screen space over everything but the toasts.
// The GUI pass runs after rendering, so a frame shows the controls of the pass before it: one frame
// late, which no one sees, and the fixed order of passes holds. Toasts come last in their own pass.

#include "engine/base/EngineModule.h"
#include "engine/font/TextLayout.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

struct CameraView;
struct RenderContext;

class OverlayRenderer : public EngineModule {
 public:
  explicit OverlayRenderer(Engine& engine);
  ~OverlayRenderer() override;

  // What Draw sends; public for tests.
  void BuildGizmos(const CameraView& camera);
  void BuildGUI(int screenHeight);
  void BuildToasts(int screenWidth, int screenHeight);
  const SpriteBatch& Gizmos() const { return gizmos_; }
  const SpriteBatch& GUI() const { return gui_; }
  const SpriteBatch& Toasts() const { return toasts_; }

 private:
  void DrawOverlay(RenderContext& context);
  void DrawToasts(RenderContext& context);
  void Line(Vector3 a, Vector3 b, Color color, const CameraView& camera);
  void Label(SpriteBatch& batch, const Rect& rect, std::string_view text, float size, Color color);

  Engine& engine_;
  TextLayout layout_;
  SpriteBatch gizmos_;
  SpriteBatch gui_;
  SpriteBatch toasts_;
};

// The drawers of every pass after the scene's meshes: effects, canvases, overlay and toasts.
void InstallPassRenderers(Engine& engine);

}  // namespace engine
