/*
 * Builds one world-space sprite batch per frame from line renderers, text meshes and particles,
 * and sends it during the scene pass when there is a camera. BuildBatch walks the loaded scenes
 * depth first, adding quads as it meets each component, and appends the particle bursts after
 * them. Nothing is sorted by depth here: the batch keeps the order of the walk. The text layout
 * and the batch are members reused from frame to frame.
 */
#include "engine/render/passes/EffectsRenderer.h"

#include "engine/Engine.h"
#include "engine/font/FontLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleBursts.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// The rotation part of a view matrix is the transpose of the camera's own, so the camera's world
// axes can be read straight off its rows without inverting it.
Vector3 CameraRight(const CameraView& camera) {
  return Vector3(camera.view(0, 0), camera.view(0, 1), camera.view(0, 2));
}

// Like the right axis, this has unit length as long as the view matrix carries no scale; particle
// sizes depend on that.
Vector3 CameraUp(const CameraView& camera) {
  return Vector3(camera.view(1, 0), camera.view(1, 1), camera.view(1, 2));
}

}  // namespace

EffectsRenderer::EffectsRenderer(Engine& engine) : engine_(engine) {
  engine.Module<RenderPipeline>()
      .Pass(RenderPass::Scene)
      .Add(Delegate<void(RenderContext&)>(this, &EffectsRenderer::Draw));
}

EffectsRenderer::~EffectsRenderer() {
  // The pipeline is looked up rather than requested, and without one there is nothing to detach
  // from.
  if (auto* pipeline = engine_.FindModule<RenderPipeline>())
    pipeline->Pass(RenderPass::Scene).Remove(Delegate<void(RenderContext&)>(this, &EffectsRenderer::Draw));
}

void EffectsRenderer::Draw(RenderContext& context) {
  if (!context.drawList.hasCamera) return;
  BuildBatch(context.drawList.camera);
  if (!batch_.Empty()) context.device.DrawSprites(batch_);
}

void EffectsRenderer::BuildBatch(const CameraView& camera) {
  batch_.Clear();
  batch_.space = SpriteSpace::World;
  const SceneManager& scenes = SceneManager::Instance();
  auto walkScene = [&](int handle) {
    const SceneManager::SceneData* data = scenes.Data(handle);
    if (!data || !data->loaded) return;
    for (const auto& root : data->roots)
      Walk(*root, camera);
  };
  for (int i = 0; i < scenes.SceneCount(); ++i)
    walkScene(scenes.GetSceneAt(i).Handle());
  walkScene(scenes.DontDestroyOnLoadScene().Handle());

  ParticleBursts* bursts = ParticleBursts::Existing();
  // Leaves with the lines and text meshes already in the batch, so anything new that does not
  // depend on bursts belongs above this return.
  if (!bursts) return;
  const Vector3 right = CameraRight(camera);
  const Vector3 up = CameraUp(camera);
  bursts->ForEach([&](const ParticleBurst& burst) {
    for (const Particle& particle : burst.Particles()) {
      if (particle.size <= 0 || particle.color.a <= 0) continue;
      // Half the size goes each way from the centre: a particle of size 0.2 reaches 0.1 along both
      // axes, giving a square 0.2 on a side.
      const Vector3 r = right * (particle.size * 0.5f);
      const Vector3 u = up * (particle.size * 0.5f);
      SpriteQuad quad;
      quad.corners[0] = particle.position - r - u;
      quad.corners[1] = particle.position + r - u;
      quad.corners[2] = particle.position + r + u;
      quad.corners[3] = particle.position - r + u;
      quad.color = particle.color;
      quad.shape = SpriteShape::SoftDot;
      batch_.Add(quad);
    }
  });
}

void EffectsRenderer::Walk(const GameObject& object, const CameraView& camera) {
  // An inactive object takes its children with it, whatever their own state.
  if (!object.ActiveSelf()) return;
  for (const auto& component : object.Components()) {
    if (const auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
      if (line->Enabled()) AddLine(*line, camera);
    } else if (const auto* text = dynamic_cast<const TextMesh*>(component.get())) {
      if (text->Enabled()) AddTextMesh(*text);
    }
  }
  const Transform& transform = *object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i)
    Walk(*transform.GetChild(i)->GetGameObject(), camera);
}

void EffectsRenderer::AddLine(const LineRenderer& line, const CameraView& camera) {
  const int count = line.PositionCount();
  // A single point has no segment, and it would also make the divisor below zero.
  if (count < 2) return;
  const Transform& transform = *line.GetTransform();
  auto point = [&](int i) {
    const Vector3 p = line.Positions()[static_cast<std::size_t>(i)];
    return line.UseWorldSpace() ? p : transform.TransformPoint(p);
  };
  // Width and colour follow the point index, not the distance. With three points the first segment
  // runs from 0 to 0.5 however long it is; widths of 0.2 to 0.1 then give half-widths of 0.1 and
  // 0.075.
  const float last = static_cast<float>(count - 1);
  for (int i = 0; i + 1 < count; ++i) {
    const Vector3 a = point(i);
    const Vector3 b = point(i + 1);
    const Vector3 along = b - a;
    // Square to the segment and to the view, so the ribbon shows its width from where the camera is.
    Vector3 side = Vector3::Cross(along, camera.position - (a + b) * 0.5f).Normalized();
    // The cross product vanishes when the two points coincide or the camera looks right along the
    // segment; the camera's up axis then stands in so the quad keeps a width.
    if (side.SqrMagnitude() == 0) side = CameraUp(camera);
    const float ta = static_cast<float>(i) / last;
    const float tb = static_cast<float>(i + 1) / last;
    const float wa = (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * ta) * 0.5f;
    const float wb = (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * tb) * 0.5f;
    const Color ca = line.ColorGradient().Evaluate(ta);
    const Color cb = line.ColorGradient().Evaluate(tb);
    SpriteQuad quad;
    quad.corners[0] = a - side * wa;
    quad.corners[1] = b - side * wb;
    quad.corners[2] = b + side * wb;
    quad.corners[3] = a + side * wa;
    quad.color = Color::Lerp(ca, cb, 0.5f);
    batch_.Add(quad);
    // The gradient runs along the line: give each end its own colour.
    SpriteVertex* v = &batch_.vertices[batch_.vertices.size() - 6];
    // These are the six vertices the Add above appended, as two triangles over corners 0, 1, 2 and
    // 0, 2, 3; corners 0 and 3 belong to the start, 1 and 2 to the end. A change to the order in
    // which Add emits vertices must be matched here.
    const Color ends[6] = {ca, cb, cb, ca, cb, ca};
    for (int k = 0; k < 6; ++k) {
      v[k].r = ends[k].r;
      v[k].g = ends[k].g;
      v[k].b = ends[k].b;
      v[k].a = ends[k].a;
    }
  }
}

void EffectsRenderer::AddTextMesh(const TextMesh& mesh) {
  // Refusing font sizes below 1 also keeps the division for the scale away from zero.
  if (mesh.text.empty() || mesh.GetColor().a <= 0 || mesh.fontSize < 1 || mesh.characterSize <= 0) return;
  FontLibrary& fonts = FontLibrary::Instance();
  // Laid out in pixels about the origin, then scaled to world units in the object's plane.
  const float size = static_cast<float>(mesh.fontSize);
  TextLayoutSettings settings;
  settings.fontSize = size;
  settings.alignment = mesh.anchor;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // An empty rectangle at the origin makes the anchor place the text around the object's own
  // position; overflow keeps the zero width from wrapping it.
  settings.rect = {0, 0, 0, 0};
  fonts.Layout(FontLibrary::kBoldFont, mesh.text, settings, layout_);
  // Font size 32 with character size 0.5 gives 1/64, so 32 layout pixels span 0.5 units before the
  // object's own scale applies.
  const float scale = mesh.characterSize / size;
  const Matrix4x4 world = mesh.GetTransform()->LocalToWorldMatrix();
  GlyphAtlas& atlas = fonts.Atlas();
  for (const GlyphQuad& glyph : layout_.quads) {
    SpriteQuad quad;
    quad.corners[0] = world.MultiplyPoint3x4({glyph.x0 * scale, glyph.y0 * scale, 0});
    quad.corners[1] = world.MultiplyPoint3x4({glyph.x1 * scale, glyph.y0 * scale, 0});
    quad.corners[2] = world.MultiplyPoint3x4({glyph.x1 * scale, glyph.y1 * scale, 0});
    quad.corners[3] = world.MultiplyPoint3x4({glyph.x0 * scale, glyph.y1 * scale, 0});
    // Starting at v1 with a height of v0 - v1 flips the rectangle: for v0 = 0.25 and v1 = 0.5 it
    // starts at 0.5 and has height -0.25.
    quad.uv = {glyph.u0, glyph.v1, glyph.u1 - glyph.u0, glyph.v0 - glyph.v1};
    quad.color = mesh.GetColor();
    quad.shape = SpriteShape::Coverage;
    quad.glyphs = &atlas.Page(glyph.page);
    batch_.Add(quad);
  }
}

}  // namespace engine
