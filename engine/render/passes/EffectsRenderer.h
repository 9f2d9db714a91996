#pragma once
// The flat things of the 3D scene, drawn at the end of the scene pass over the lit meshes and tested
// against their depth: particle bursts as soft camera-facing dots (alpha blended, so confetti keeps its
// colours on a light sky), line renderers as camera-facing ribbons, and text meshes in their objects'
// planes. One batch: one draw per texture run.

#include "engine/base/EngineModule.h"
#include "engine/font/TextLayout.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

struct CameraView;
class GameObject;
class LineRenderer;
class TextMesh;
struct RenderContext;

class EffectsRenderer : public EngineModule {
 public:
  explicit EffectsRenderer(Engine& engine);
  ~EffectsRenderer() override;

  // Builds the frame's batch as `camera` sees it; public for tests and benchmarks.
  void BuildBatch(const CameraView& camera);
  const SpriteBatch& Batch() const { return batch_; }

 private:
  void Draw(RenderContext& context);
  void Walk(const GameObject& object, const CameraView& camera);
  void AddLine(const LineRenderer& line, const CameraView& camera);
  void AddTextMesh(const TextMesh& mesh);

  Engine& engine_;
  TextLayout layout_;
  SpriteBatch batch_;
};

}  // namespace engine
