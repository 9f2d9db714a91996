#pragma once
// Draws the UI canvases in the canvases pass, in the order the UI's raycast stacks them: sorting layer,
// then sorting order, then hierarchy order (a later sibling and a deeper child on top). Images are
// rectangles in their colour (rounded, with a soft drop shadow, when they carry a button: the toolkit has
// no sprites, so buttons get a drawn look of their own), raw images show their texture, and text is laid
// out through the shared glyph atlas. Everything goes into one batch: one draw per texture run.

#include <vector>

#include "engine/base/EngineModule.h"
#include "engine/font/TextLayout.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class Graphic;
struct RenderContext;

class CanvasRenderer : public EngineModule {
 public:
  explicit CanvasRenderer(Engine& engine);
  ~CanvasRenderer() override;

  // The graphics that draw this frame, back to front.
  void CollectGraphics(std::vector<const Graphic*>& out);
  // Builds the frame's batch (what Draw sends); public for tests and benchmarks.
  void BuildBatch(int screenWidth, int screenHeight);
  const SpriteBatch& Batch() const { return batch_; }

 private:
  void Draw(RenderContext& context);
  void AddGraphic(const Graphic& graphic);
  void AddText(const class Text& text, const Rect& rect, float scale);

  struct Entry {
    const Graphic* graphic;
    int layer;  // the sorting layer's place
    int order;
    int sequence;  // place in the hierarchy walk
  };

  Engine& engine_;
  std::vector<Entry> entries_;
  std::vector<const Graphic*> graphics_;
  TextLayout layout_;
  SpriteBatch batch_;
};

}  // namespace engine
