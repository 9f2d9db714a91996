/*
 * Turns the UI graphics of the loaded scenes into one screen-space sprite batch per frame. The
 * canvases pass calls Draw, which has BuildBatch clear the batch, gather and sort the graphics,
 * and append quads for each in that order, so what is added later lies on top. The lists, text
 * layout and batch are members refilled on each build, so Batch() shows the latest one.
 */
#include "engine/render/passes/CanvasRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/font/FontLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Pre-order: an object's graphics are pushed before its children's, which puts children on top.
// Entry is deduced from the vector, since CanvasRenderer::Entry is private and cannot be named
// here; the braces below fill it by position, so its field order matters.
template <class Entry>
void Walk(const GameObject& object, std::vector<Entry>& out) {
  // Returning before the child loop hides the whole subtree; a disabled graphic below skips just
  // itself.
  if (!object.ActiveSelf()) return;
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->Enabled()) continue;
    const Canvas* canvas = graphic->GetCanvas();
    if (!canvas) continue;
    const Canvas& sorting = canvas->SortingCanvas();
    // The size before the push is the sequence: the third graphic gets 2, and numbering runs on
    // across scenes because they share the vector.
    out.push_back({graphic, SortingLayer::GetLayerValueFromID(sorting.SortingLayerID()),
                   sorting.SortingOrder(), static_cast<int>(out.size())});
  }
  const Transform& transform = *object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i)
    Walk(*transform.GetChild(i)->GetGameObject(), out);
}

template <class Entry>
void WalkScene(const SceneManager& scenes, int handle, std::vector<Entry>& out) {
  const SceneManager::SceneData* data = scenes.Data(handle);
  if (!data || !data->loaded) return;
  for (const auto& root : data->roots)
    Walk(*root, out);
}

// Pressed buttons sink and darken a little, so a press is seen under the finger.
constexpr float kPressedShade = 0.82f;
constexpr float kButtonRadius = 0.28f;     // of the shorter side
constexpr float kShadowDrop = 0.06f;       // of the height
constexpr float kTextShadowDrop = 0.045f;  // of the font size
constexpr float kTextShadowAlpha = 0.28f;

// Alpha is kept, so a pressed button darkens without turning see-through.
Color Shade(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

CanvasRenderer::CanvasRenderer(Engine& engine) : engine_(engine) {
  engine.Module<RenderPipeline>()
      .Pass(RenderPass::Canvases)
      .Add(Delegate<void(RenderContext&)>(this, &CanvasRenderer::Draw));
}

// The delegate is bound to this object, so it has to leave the pass before the object dies.
CanvasRenderer::~CanvasRenderer() {
  if (auto* pipeline = engine_.FindModule<RenderPipeline>())
    pipeline->Pass(RenderPass::Canvases).Remove(Delegate<void(RenderContext&)>(this, &CanvasRenderer::Draw));
}

void CanvasRenderer::CollectGraphics(std::vector<const Graphic*>& out) {
  std::vector<Entry>& entries = entries_;  // kept: a steady frame allocates nothing
  entries.clear();
  const SceneManager& scenes = SceneManager::Instance();
  for (int i = 0; i < scenes.SceneCount(); ++i)
    WalkScene(scenes, scenes.GetSceneAt(i).Handle(), entries);
  // Walked last, so at equal layer and order these graphics cover those of the other scenes.
  WalkScene(scenes, scenes.DontDestroyOnLoadScene().Handle(), entries);
  // The walk is in hierarchy order already; its sequence keeps that within a layer and order (a stable
  // sort would do the same but allocates a buffer every frame).
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Sequences are unique, so no two entries tie: (layer 0, order 5, sequence 0) sorts after (0,
    // 0, 1) and (0, 0, 2).
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  out.clear();
  for (const Entry& entry : entries)
    out.push_back(entry.graphic);
}

void CanvasRenderer::BuildBatch(int, int) {
  batch_.Clear();
  batch_.space = SpriteSpace::Screen;
  CollectGraphics(graphics_);
  for (const Graphic* graphic : graphics_)
    AddGraphic(*graphic);
}

void CanvasRenderer::Draw(RenderContext& context) {
  BuildBatch(context.width, context.height);
  if (!batch_.Empty()) context.device.DrawSprites(batch_);
}

// Text is tested first, then raw images, so a Button changes the look of neither. The canvas is
// used unchecked for text because the walk dropped graphics without one.
void CanvasRenderer::AddGraphic(const Graphic& graphic) {
  const Rect rect = graphic.ScreenRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  const Color color = graphic.GetColor();
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    AddText(*text, rect, graphic.GetCanvas()->ScaleFactor());
    return;
  }
  if (color.a <= 0) return;
  if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    SpriteQuad quad;
    quad.SetCorners(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    quad.color = color;
    quad.uv = raw->UvRect();
    quad.texture = raw->GetTexture();
    quad.shape = quad.texture ? SpriteShape::Textured : SpriteShape::Solid;
    batch_.Add(quad);
    return;
  }
  const Button* button = graphic.GetGameObject()->GetComponent<Button>();
  if (!button) {
    batch_.AddRect(rect, color);
    return;
  }
  // For a 200 by 50 button the radius is 14 and the shadow drop 3. Pressing lowers the face by 1.8
  // while the shadow stays put, leaving 1.2 of it showing below.
  const float radius = std::min(rect.width, rect.height) * kButtonRadius;
  const float drop = rect.height * kShadowDrop;
  const bool pressed = button->IsPressed();
  Rect face = rect;
  if (pressed) face.y -= drop * 0.6f;
  batch_.AddRect({rect.x, rect.y - drop, rect.width, rect.height}, {0, 0, 0, 0.22f * color.a}, radius);
  batch_.AddRect(face, pressed ? Shade(color, kPressedShade) : color, radius);
  // A lighter band on the upper half reads as a raised face.
  batch_.AddRect(
      {face.x + radius * 0.5f, face.y + face.height * 0.52f, face.width - radius, face.height * 0.40f},
      {1, 1, 1, (pressed ? 0.05f : 0.13f) * color.a}, radius * 0.7f);
}

void CanvasRenderer::AddText(const Text& text, const Rect& rect, float scale) {
  const Color color = text.GetColor();
  if (text.GetText().empty() || color.a <= 0) return;
  FontLibrary& fonts = FontLibrary::Instance();
  TextLayoutSettings settings;
  settings.fontSize = static_cast<float>(text.FontSize()) * scale;
  settings.rect = rect;
  settings.alignment = text.Alignment();
  fonts.Layout(FontLibrary::kBoldFont, text.GetText(), settings, layout_);
  GlyphAtlas& atlas = fonts.Atlas();
  // Light text gets a soft shadow a little below it, so it stays readable over a pale sky.
  const bool light = color.r + color.g + color.b > 2.0f;
  // At size 40 the drop is 1.8; at size 16 it would be 0.72 and is raised to 1.
  const float drop = std::max(1.0f, settings.fontSize * kTextShadowDrop);
  // Light text runs both passes, dark text just the second. The whole shadow goes in first, so no
  // letter's shadow falls on its neighbour.
  for (int pass = light ? 0 : 1; pass < 2; ++pass) {
    const float dy = pass == 0 ? -drop : 0;
    const Color tint = pass == 0 ? Color(0.05f, 0.07f, 0.15f, kTextShadowAlpha * color.a) : color;
    for (const GlyphQuad& glyph : layout_.quads) {
      batch_.AddGlyph(glyph, atlas.Page(glyph.page), tint, dy);
    }
  }
}

}  // namespace engine
