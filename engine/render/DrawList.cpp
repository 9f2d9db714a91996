/*
 * Turns the loaded scenes into a sorted list of draw items for one camera. BuildDrawList fills the
 * camera view first, because each item's depth is measured from it. One Walk then descends every
 * loaded scene's hierarchy, multiplying transforms on the way down and adding an item per drawable
 * submesh to the opaque or transparent list. Both lists are sorted by depth, and finally the sun's
 * view is fitted round the opaque items.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// Holds references to the output list and the assets, so it must not outlive either. One instance
// serves all the scenes of a build, which keeps order_ unique across them.
class Walk {
 public:
  Walk(DrawList& out, RenderAssets& assets) : out_(out), assets_(assets) {}

  void Object(const GameObject& object, const Matrix4x4& parent) {
    // Returning here drops the whole subtree, so children of an inactive object are never visited.
    if (!object.ActiveSelf()) return;
    const Transform& t = *object.GetTransform();
    // Composed from local values on the way down, so each object costs one multiplication instead
    // of a climb through its parents.
    const Matrix4x4 world = parent * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    for (const auto& component : object.Components()) {
      if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
        const auto* filter = object.GetComponent<MeshFilter>();
        if (filter) Add(*renderer, filter->SharedMesh(), world);
      } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(component.get())) {
        Add(*skinned, skinned->SharedMesh(), world);
      }
    }
    for (int i = 0; i < t.ChildCount(); ++i)
      Object(*t.GetChild(i)->GetGameObject(), world);
  }

 private:
  void Add(const Renderer& renderer, const Mesh* mesh, const Matrix4x4& world) {
    if (!mesh || !renderer.Enabled()) return;
    // Submeshes and materials pair by index and the surplus of either is ignored: three submeshes
    // with one material draw only submesh 0.
    const int count = std::min(renderer.MaterialCount(), mesh->SubMeshCount());
    for (int subMesh = 0; subMesh < count; ++subMesh) {
      if (mesh->Triangles(subMesh).empty()) continue;
      const Material* material = renderer.SharedMaterial(subMesh);
      if (!material) material = &assets_.DefaultMaterial();
      DrawItem item;
      item.mesh = mesh;
      item.subMesh = subMesh;
      item.material = material;
      item.shader = material->GetShader() ? material->GetShader() : &assets_.Standard();
      item.model = world;
      item.color = material->MainColor();
      Place(item, *mesh, world);
      item.order = order_++;
      item.castShadows = renderer.CastShadows();
      (material->IsTransparent() ? out_.transparent : out_.opaque).push_back(item);
    }
  }

  // Needs out_.camera already filled, since depth is the distance of the bounds' centre along the
  // camera's forward.
  void Place(DrawItem& item, const Mesh& mesh, const Matrix4x4& world) const {
    const Vector3 e = mesh.Bounds().extents;
    const Vector3 ax = world.MultiplyVector({e.x, 0, 0});
    const Vector3 ay = world.MultiplyVector({0, e.y, 0});
    const Vector3 az = world.MultiplyVector({0, 0, e.z});
    item.worldCenter = world.MultiplyPoint3x4(mesh.Bounds().center);
    // The box's half axes in world space reach its corners as sums with varying signs. Opposite
    // corners are equally far from the centre, so four of the eight suffice, and the longest gives
    // the radius even under uneven scale or shear.
    item.worldRadius = (ax + ay + az).Magnitude();
    item.worldRadius = std::max(item.worldRadius, (ax - ay + az).Magnitude());
    item.worldRadius = std::max(item.worldRadius, (ax + ay - az).Magnitude());
    item.worldRadius = std::max(item.worldRadius, (-ax + ay + az).Magnitude());
    item.depth = Vector3::Dot(item.worldCenter - out_.camera.position, out_.camera.forward);
    // The triple product of the transformed axes has the sign of the matrix's determinant: a scale
    // of (-1, 1, 1) makes it negative, while (-1, -1, 1) is only a rotation and stays positive.
    item.mirrored = Vector3::Dot(Vector3::Cross(world.MultiplyVector(Vector3::Right()),
                                                world.MultiplyVector(Vector3::Up())),
                                 world.MultiplyVector(Vector3::Forward())) < 0;
  }

  DrawList& out_;
  RenderAssets& assets_;
  std::uint32_t order_ = 0;
};

void WalkScene(const SceneManager& scenes, int handle, Walk& walk) {
  const SceneManager::SceneData* data = scenes.Data(handle);
  if (!data || !data->loaded) return;
  const Matrix4x4 identity = Matrix4x4::Identity();
  for (const auto& root : data->roots)
    walk.Object(*root, identity);
}

// An orthographic view from the sun that holds every opaque item's bounding sphere.
void FitShadows(DrawList& out) {
  out.hasShadows = false;
  if (!out.light.shadows || out.opaque.empty()) return;
  Vector3 low = out.opaque.front().worldCenter;
  Vector3 high = low;
  for (const DrawItem& item : out.opaque) {
    const Vector3 r(item.worldRadius, item.worldRadius, item.worldRadius);
    low = Vector3::Min(low, item.worldCenter - r);
    high = Vector3::Max(high, item.worldCenter + r);
  }
  const Vector3 center = (low + high) * 0.5f;
  // The floor keeps the eye apart from the centre when all the items shrink to one point.
  const float reach = std::max((high - low).Magnitude() * 0.5f, 0.01f);
  const Vector3 direction = out.light.direction.Normalized();
  // A sun within about 8 degrees of vertical is nearly parallel to Up, which would leave LookAt
  // without a usable sideways axis.
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
  const Matrix4x4 view = Matrix4x4::LookAt(center - direction * (reach * 2), center, up);
  Vector3 viewLow(1e30f, 1e30f, 1e30f);
  Vector3 viewHigh(-1e30f, -1e30f, -1e30f);
  // Measures again in the sun's view for a tighter box. A lone sphere of radius 1 has reach 1.73,
  // so its centre sits at z -3.46 and the planes land near 2.36 and 4.56.
  for (const DrawItem& item : out.opaque) {
    const Vector3 c = view.MultiplyPoint3x4(item.worldCenter);
    const Vector3 r(item.worldRadius, item.worldRadius, item.worldRadius);
    viewLow = Vector3::Min(viewLow, c - r);
    viewHigh = Vector3::Max(viewHigh, c + r);
  }
  // View space looks down -Z, so the near plane is at -viewHigh.z.
  const Matrix4x4 projection =
      Matrix4x4::Ortho(viewLow.x, viewHigh.x, viewLow.y, viewHigh.y, -viewHigh.z - 0.1f, -viewLow.z + 0.1f);
  out.lightViewProjection = projection * view;
  out.hasShadows = true;
}

}  // namespace

// Camera, light and shadow matrix keep their old values; the two flags tell whether camera and
// matrix count.
void DrawList::Clear() {
  hasCamera = false;
  hasShadows = false;
  opaque.clear();
  transparent.clear();
}

void BuildDrawList(const Camera* camera, const DirectionalLight& light, DrawList& out) {
  out.Clear();
  out.light = light;
  RenderAssets* assets = RenderAssets::Current();
  if (!camera || !assets) return;
  const Transform* transform = camera->GetTransform();
  out.hasCamera = true;
  out.camera.view = camera->WorldToCameraMatrix();
  out.camera.projection = camera->ProjectionMatrix();
  out.camera.viewProjection = out.camera.projection * out.camera.view;
  out.camera.position = transform->Position();
  out.camera.forward = transform->Forward();
  out.camera.clearColor = camera->BackgroundColor();
  out.camera.orthographic = camera->Orthographic();

  const SceneManager& scenes = SceneManager::Instance();
  Walk walk(out, *assets);
  for (int i = 0; i < scenes.SceneCount(); ++i)
    WalkScene(scenes, scenes.GetSceneAt(i).Handle(), walk);
  // Walked last, so at equal depth its items sort after those of the other scenes.
  WalkScene(scenes, scenes.DontDestroyOnLoadScene().Handle(), walk);

  // Opaque front to back, so the depth test spares the hidden pixels; see-through back to front, so
  // each blends over what lies behind it.
  std::sort(out.opaque.begin(), out.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    // std::sort is not stable; the unique order settles ties, so equal depths don't swap between
    // frames.
    return a.order < b.order;
  });
  std::sort(out.transparent.begin(), out.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  FitShadows(out);
}

}  // namespace engine
