/*
 * Draws debug gizmos and immediate-mode GUI in the overlay pass and toast messages in the toasts
 * pass, each from a batch of its own. Gizmos are world-space and need a camera; the other two are
 * laid out in screen pixels. Building has side effects: it empties the gizmo list and ages the
 * toast queue, so each build should run once per frame. One text layout serves all of them, and
 * every new layout overwrites the last.
 */
#include "engine/render/passes/OverlayRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/font/FontLibrary.h"
#include "engine/imgui/GUIState.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ToastQueue.h"
#include "engine/render/passes/CanvasRenderer.h"
#include "engine/render/passes/EffectsRenderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Each step turns 15 degrees, and a gizmo drawn as three circles costs up to 72 quads.
constexpr int kCircleSegments = 24;
constexpr float kGizmoLineWidth = 0.03f;  // world units
constexpr float kDefaultGUIFont = 16;     // a style's size 0

const Color kButtonFace{0.22f, 0.24f, 0.30f, 0.92f};
const Color kButtonPressed{0.14f, 0.15f, 0.20f, 0.95f};
const Color kToastBox{0.12f, 0.12f, 0.14f, 0.86f};

}  // namespace

OverlayRenderer::OverlayRenderer(Engine& engine) : engine_(engine) {
  RenderPipeline& pipeline = engine.Module<RenderPipeline>();
  pipeline.Pass(RenderPass::Overlay).Add(Delegate<void(RenderContext&)>(this, &OverlayRenderer::DrawOverlay));
  pipeline.Pass(RenderPass::Toasts).Add(Delegate<void(RenderContext&)>(this, &OverlayRenderer::DrawToasts));
}

OverlayRenderer::~OverlayRenderer() {
  RenderPipeline* pipeline = engine_.FindModule<RenderPipeline>();
  // Both delegates were added to the same pipeline, so one check covers both removals.
  if (!pipeline) return;
  pipeline->Pass(RenderPass::Overlay)
      .Remove(Delegate<void(RenderContext&)>(this, &OverlayRenderer::DrawOverlay));
  pipeline->Pass(RenderPass::Toasts)
      .Remove(Delegate<void(RenderContext&)>(this, &OverlayRenderer::DrawToasts));
}

void OverlayRenderer::DrawOverlay(RenderContext& context) {
  if (context.drawList.hasCamera) {
    BuildGizmos(context.drawList.camera);
    if (!gizmos_.Empty()) context.device.DrawSprites(gizmos_);
  }
  // Sent after the gizmos so that controls lie over them, and built even when there is no camera.
  BuildGUI(context.height);
  if (!gui_.Empty()) context.device.DrawSprites(gui_);
}

void OverlayRenderer::DrawToasts(RenderContext& context) {
  BuildToasts(context.width, context.height);
  if (!toasts_.Empty()) context.device.DrawSprites(toasts_);
}

void OverlayRenderer::Line(Vector3 a, Vector3 b, Color color, const CameraView& camera) {
  Vector3 side = Vector3::Cross(b - a, camera.position - (a + b) * 0.5f).Normalized();
  // With no length, or seen exactly end on, the segment has no sideways direction and is dropped.
  if (side.SqrMagnitude() == 0) return;
  side = side * (kGizmoLineWidth * 0.5f);
  SpriteQuad quad;
  quad.corners[0] = a - side;
  quad.corners[1] = b - side;
  quad.corners[2] = b + side;
  quad.corners[3] = a + side;
  quad.color = color;
  gizmos_.Add(quad);
}

void OverlayRenderer::BuildGizmos(const CameraView& camera) {
  gizmos_.Clear();
  gizmos_.space = SpriteSpace::World;
  GizmoList& list = engine_.Module<GizmoList>();
  // Pairs of axes spanning the three coordinate planes; one circle in each reads as a wire sphere.
  const Vector3 axes[3][2] = {{Vector3::Right(), Vector3::Up()},
                              {Vector3::Right(), Vector3::Forward()},
                              {Vector3::Up(), Vector3::Forward()}};
  for (const GizmoPrimitive& primitive : list.primitives) {
    if (primitive.kind == GizmoPrimitive::Kind::Line) {
      Line(primitive.a, primitive.b, primitive.color, camera);
      continue;
    }
    // Every kind other than Line ends up here, with a as the centre.
    for (const auto& axis : axes) {
      for (int i = 0; i < kCircleSegments; ++i) {
        // The float product comes before the division, so nothing is truncated. At i = 6 the angle
        // is a quarter turn, which puts the point one radius along the second axis; each segment
        // starts where the previous one ended.
        const float t0 = 6.2831853f * static_cast<float>(i) / kCircleSegments;
        const float t1 = 6.2831853f * static_cast<float>(i + 1) / kCircleSegments;
        const Vector3 p0 = primitive.a + (axis[0] * std::cos(t0) + axis[1] * std::sin(t0)) * primitive.radius;
        const Vector3 p1 = primitive.a + (axis[0] * std::cos(t1) + axis[1] * std::sin(t1)) * primitive.radius;
        Line(p0, p1, primitive.color, camera);
      }
    }
  }
  // Drawn once: the components that draw them do so again for the next frame.
  list.primitives.clear();
}

void OverlayRenderer::Label(SpriteBatch& batch, const Rect& rect, std::string_view text, float size,
                            Color color) {
  // Refills layout_, so a caller that measured text with it must take what it needs before calling
  // this.
  FontLibrary& fonts = FontLibrary::Instance();
  TextLayoutSettings settings;
  settings.fontSize = size;
  settings.rect = rect;
  settings.alignment = TextAnchor::MiddleCenter;
  fonts.Layout(FontLibrary::kBoldFont, text, settings, layout_);
  GlyphAtlas& atlas = fonts.Atlas();
  for (const GlyphQuad& glyph : layout_.quads)
    batch.AddGlyph(glyph, atlas.Page(glyph.page), color);
}

void OverlayRenderer::BuildGUI(int screenHeight) {
  gui_.Clear();
  gui_.space = SpriteSpace::Screen;
  // The flip subtracts the control's height as well, because the rectangle is anchored at its
  // lower edge: on a 960-high screen a control at y = 100 with height 40 starts at 820.
  const float height = static_cast<float>(screenHeight);
  for (const GUIDrawCommand& command : engine_.GetGUI().Commands()) {
    // GUI space has its origin at the top-left, y down; the batch's at the lower-left.
    const Rect rect{command.position.x, height - command.position.y - command.position.height,
                    command.position.width, command.position.height};
    const float size = command.fontSize > 0 ? static_cast<float>(command.fontSize) : kDefaultGUIFont;
    // Other kinds get no background, just their text. For a button the shadow goes in first, 3
    // pixels lower, so the face covers all but its bottom edge.
    if (command.kind == GUIControlKind::Button) {
      const float radius = std::min(rect.width, rect.height) * 0.22f;
      gui_.AddRect({rect.x, rect.y - 3, rect.width, rect.height}, {0, 0, 0, 0.25f}, radius);
      gui_.AddRect(rect, command.pressed ? kButtonPressed : kButtonFace, radius);
    }
    Label(gui_, rect, command.text, size, Color::White());
  }
}

void OverlayRenderer::BuildToasts(int screenWidth, int screenHeight) {
  toasts_.Clear();
  toasts_.space = SpriteSpace::Screen;
  ToastQueue& queue = engine_.Module<ToastQueue>();
  // Unscaled time lets toasts run out even while the game's time scale is zero.
  queue.Advance(Time::UnscaledDeltaTime());
  const float width = static_cast<float>(screenWidth);
  // A 1920-high screen gives a unit of 2: text of 44, boxes of 112 and a first box at 144. The
  // lower bound of 1 keeps the unit above zero.
  const float unit = static_cast<float>(std::max(screenHeight, 1)) / 960.0f;  // sizes for a 960-high screen
  const float size = 22 * unit;
  const float boxHeight = 56 * unit;
  float bottom = 72 * unit;
  // Newest lowest; each fades out over its last quarter second.
  for (auto it = queue.Shown().rbegin(); it != queue.Shown().rend(); ++it) {
    // Fully opaque until 0.25 seconds are left; at 0.1 seconds the fade is 0.4, and the clamp
    // stops it going negative.
    const float fade = std::clamp(it->secondsLeft / 0.25f, 0.0f, 1.0f);
    // This first layout is just for measuring, since the box width depends on the text; Label lays
    // the text out again inside the finished box. Overflow keeps the measured width free of
    // wrapping.
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.rect = {0, 0, width * 0.8f, boxHeight};
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    FontLibrary::Instance().Layout(FontLibrary::kBoldFont, it->text, settings, layout_);
    // On a 540-wide screen with a unit of 1, text 300 wide gets a box of 340 starting at x = 100;
    // text 500 wide would need 540 and is capped at 486.
    const float boxWidth = std::min(layout_.preferredSize.x + 40 * unit, width * 0.9f);
    const Rect box{(width - boxWidth) * 0.5f, bottom, boxWidth, boxHeight};
    // A radius of half the height turns the ends into half circles.
    toasts_.AddRect(box, {kToastBox.r, kToastBox.g, kToastBox.b, kToastBox.a * fade}, boxHeight * 0.5f);
    Label(toasts_, box, it->text, size, {1, 1, 1, fade});
    // At a unit of 1 the boxes start at 72, 140, 208 and so on upwards.
    bottom += boxHeight + 12 * unit;
  }
}

// The returned modules are ignored: what counts is that they exist, as each renderer's constructor
// attaches its drawing to the pipeline. They attach to different passes, so their order here does
// not decide what covers what.
void InstallPassRenderers(Engine& engine) {
  engine.Module<RenderPipeline>();
  engine.Module<EffectsRenderer>();
  engine.Module<CanvasRenderer>();
  engine.Module<OverlayRenderer>();
}

}  // namespace engine
