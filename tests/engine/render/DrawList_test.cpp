// The frame's drawing without a GPU: which renderers make draw items and in what order, the passes of a
// frame in their fixed order, the immediate draw entry, and the meshes of the built-in shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::GameObject;
using engine::Material;
using engine::Vector3;

// Gives each test a main camera at z = -10 looking along +Z, so an object's depth is its z plus
// 10. Items are recognised by the names of their materials, which the fixture owns and the
// renderers borrow.
class DrawListTest : public testsupport::EngineTest {
 protected:
  DrawListTest() {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});  // looking along +Z
    camera_ = camera->AddComponent<engine::Camera>();
  }

  Material* MakeMaterial(const char* name, Color color) {
    // Held through unique_ptr so that the pointers already handed out stay valid when the vector
    // grows.
    materials_.push_back(std::make_unique<Material>(name));
    materials_.back()->SetMainColor(color);
    return materials_.back().get();
  }

  // Makes a drawable object. A null material is allowed and tests the fallback. The mesh filter
  // keeps its initial mesh, which the bounds check in a later test takes to be a unit box.
  static GameObject* Shape(const char* name, Vector3 at, Material* material, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    // With false, the local values are kept as they are and not recomputed to hold the world
    // position. The position set next is then relative to the parent.
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->GetTransform()->SetLocalPosition(at);
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
    return object;
  }

  // Starts from an empty list each time, so repeated builds within one test do not add up.
  engine::DrawList Build() const {
    engine::DrawList list;
    engine::BuildDrawList(camera_, engine::DirectionalLight{}, list);
    return list;
  }

  static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    // An item has a material even when its renderer was given none, because the default one stands
    // in, so the pointer can be followed here.
    for (const DrawItem& item : items)
      names.push_back(item.material->Name());
    return names;
  }

  engine::Camera* camera_ = nullptr;
  std::vector<std::unique_ptr<Material>> materials_;
};

// Depths are 10 for Near, 13 for NoMaterial and 15 for Far; the glass shapes lie at 11 and 18. The
// shapes are made in another order than they must be drawn in, so creation order alone would not
// pass.
TEST_F(DrawListTest, OnlyActiveEnabledRenderersDrawOpaqueFrontToBackAndSeeThroughBackToFront) {
  Shape("Far", {0, 0, 5}, MakeMaterial("Far", Color::Red()));
  Shape("Near", {0, 0, 0}, MakeMaterial("Near", Color::Green()));
  Shape("Off", {0, 0, 1}, MakeMaterial("Off", Color::Blue()))
      ->GetComponent<engine::MeshRenderer>()
      ->SetEnabled(false);
  GameObject* hidden = GameObject::Create("Hidden");
  // The child itself stays active; being under an inactive parent is enough to leave it out.
  Shape("UnderHidden", {0, 0, 1}, MakeMaterial("UnderHidden", Color::Blue()), hidden);
  hidden->SetActive(false);
  // An alpha below one sends a shape to the transparent list, which is sorted the other way
  // because blending needs what lies behind to be drawn first.
  Shape("GlassNear", {0, 0, 1}, MakeMaterial("GlassNear", {1, 1, 1, 0.5f}));
  Shape("GlassFar", {0, 0, 8}, MakeMaterial("GlassFar", {1, 1, 1, 0.5f}));
  Shape("NoMaterial", {0, 0, 3}, nullptr);

  const engine::DrawList list = Build();
  ASSERT_TRUE(list.hasCamera);
  EXPECT_EQ(Names(list.opaque), (std::vector<std::string>{"Near", "Default-Material", "Far"}));
  EXPECT_EQ(Names(list.transparent), (std::vector<std::string>{"GlassFar", "GlassNear"}));
  EXPECT_EQ(list.opaque[1].color, Color::White()) << "a shape without a material is drawn white";
  EXPECT_TRUE(list.hasShadows);

  engine::DrawList none;
  // A null camera is accepted and leaves the list empty, with hasCamera false.
  engine::BuildDrawList(nullptr, engine::DirectionalLight{}, none);
  EXPECT_FALSE(none.hasCamera);
  EXPECT_EQ(none.Size(), 0u) << "no camera, nothing drawn";
}

TEST_F(DrawListTest, ItemsCarryTheWorldMatrixThroughTheirParents) {
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition({1, 2, 3});
  // The child sits one unit along the parent's Z. Doubled by the scale and turned a quarter about
  // Y, that becomes two units along the world X axis, so its z stays 3 and its depth is 3 + 10 =
  // 13.
  parent->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  GameObject* child = Shape("Child", {0, 0, 1}, MakeMaterial("Child", Color::Red()), parent);
  // Negating a single axis gives the world matrix a negative determinant, which reverses the
  // winding of the triangles on screen. The item has to carry this so that culling can allow for
  // it.
  child->GetTransform()->SetLocalScale({1, -1, 1});

  const engine::DrawList list = Build();
  ASSERT_EQ(list.opaque.size(), 1u);
  const DrawItem& item = list.opaque.front();
  const Vector3 expected = child->GetTransform()->Position();
  EXPECT_EQ(item.model.GetPosition(), expected);
  EXPECT_EQ(item.worldCenter, expected);
  EXPECT_NEAR(item.depth, expected.z + 10, 1e-4f);
  EXPECT_TRUE(item.mirrored) << "a negative scale turns the faces inside out";
  // Scaled by two, the box reaches one unit along each axis, so its corners are about 1.732 away.
  // The bound sits just below that, as a smaller radius could cull a corner still in view.
  EXPECT_GT(item.worldRadius, 1.7f) << "a unit box scaled by two reaches sqrt(3) from its centre";
}

TEST_F(DrawListTest, EachSubMeshDrawsWithTheMaterialOfItsIndex) {
  // The renderer is only lent this mesh, so it must stay alive for both builds below. Its two
  // triangles share four vertices but form separate sub-meshes.
  engine::Mesh mesh("TwoParts");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
  ASSERT_TRUE(mesh.SetTriangles({1, 3, 2}, 1));
  GameObject* object = GameObject::Create("Figure");
  auto* skinned = object->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->SetSharedMesh(&mesh);
  skinned->SetSharedMaterials({MakeMaterial("First", Color::Red()), MakeMaterial("Second", Color::Blue())});

  engine::DrawList list = Build();
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(Names(list.opaque), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(list.opaque[1].subMesh, 1);

  // Sub-mesh 1 now has no slot at all and is skipped. That differs from a MeshRenderer whose
  // material is null, which draws with the default one.
  skinned->SetSharedMaterials({MakeMaterial("Only", Color::Red())});
  list = Build();
  EXPECT_EQ(Names(list.opaque), (std::vector<std::string>{"Only"}))
      << "a sub-mesh with no material is left out";
}

TEST_F(DrawListTest, PassesRunInTheirFixedOrderWhateverOrderTheirDrawersJoinedIn) {
  auto& pipeline = Engine().Module<engine::RenderPipeline>();
  auto device = std::make_unique<engine::NullGraphicsDevice>();
  // The pipeline takes ownership of the device below, so the pointer used to read its counters has
  // to be taken before the move.
  engine::NullGraphicsDevice* null = device.get();
  pipeline.SetDevice(std::move(device));
  Shape("Box", {0, 0, 0}, MakeMaterial("Box", Color::Red()));
  // Shared with the drawer, which the pipeline stores, so the journal lives as long as either
  // still needs it.
  auto journal = std::make_shared<std::vector<std::string>>();
  auto record = [journal](engine::RenderContext& context) {
    journal->push_back(std::string(engine::kRenderPassNames[static_cast<int>(context.pass)]));
  };
  // Exactly the reverse of the order expected below, so running the passes in order of
  // registration would fail.
  for (engine::RenderPass pass : {engine::RenderPass::Toasts, engine::RenderPass::Overlay,
                                  engine::RenderPass::Canvases, engine::RenderPass::Scene})
    pipeline.Pass(pass).Add(record);

  // Runs one frame, which calls each recorded drawer once.
  Step();
  EXPECT_EQ(*journal, (std::vector<std::string>{"Scene", "Canvases", "Overlay", "Toasts"}));
  EXPECT_EQ(null->Frames(), 1);
  EXPECT_EQ(null->ItemsDrawn(), 1u) << "the scene is drawn first in its own pass";
}

TEST_F(DrawListTest, ImmediateDrawsReachTheDeviceOnlyWhileAFrameIsOpen) {
  auto& pipeline = Engine().Module<engine::RenderPipeline>();
  auto device = std::make_unique<engine::NullGraphicsDevice>();
  engine::NullGraphicsDevice* null = device.get();
  pipeline.SetDevice(std::move(device));
  Material* material = MakeMaterial("Gizmo", Color::Yellow());
  const engine::Mesh& box = engine::RenderAssets::Current()->Primitive(engine::PrimitiveType::Box);

  // SetPass reports whether drawing may go on. Outside a frame it returns false, and the draw on
  // the next line is dropped without reaching the device.
  EXPECT_FALSE(material->SetPass(0)) << "no frame is being drawn";
  engine::Graphics::DrawMeshNow(box, engine::Matrix4x4::Identity());
  EXPECT_EQ(null->ImmediateDraws(), 0);

  auto results = std::make_shared<std::vector<bool>>();
  // The answers are collected inside the pass and checked after the frame. The reference to box
  // stays usable because the mesh belongs to the render assets and not to this test.
  pipeline.Pass(engine::RenderPass::Overlay).Add([results, material, &box](engine::RenderContext&) {
    results->push_back(material->SetPass(0));
    results->push_back(material->SetPass(1));
    engine::Graphics::DrawMeshNow(box, engine::Matrix4x4::Identity());
  });
  Step();
  EXPECT_EQ(*results, (std::vector<bool>{true, false})) << "only the first pass exists";
  EXPECT_EQ(null->ImmediateDraws(), 1);
}

// Every built-in shape: its size as documented, normals pointing out of it, and each triangle wound
// the way its normals face, which is what back-face culling relies on.
TEST(PrimitiveMeshTest, ShapesHaveTheirSizesOutwardNormalsAndConsistentWinding) {
  // Sizes are full edge lengths, while the mesh bounds store half of them, hence the doubling in
  // the check.
  struct Case {
    engine::PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {{engine::PrimitiveType::Box, {1, 1, 1}},
                        {engine::PrimitiveType::Sphere, {1, 1, 1}},
                        {engine::PrimitiveType::Cylinder, {1, 2, 1}},
                        {engine::PrimitiveType::Capsule, {1, 2, 1}},
                        {engine::PrimitiveType::Plane, {1, 0, 1}}};
  for (const Case& c : cases) {
    const auto mesh = engine::BuildPrimitiveMesh(c.type);
    SCOPED_TRACE(mesh->Name());
    EXPECT_EQ(mesh->Bounds().center, Vector3::Zero());
    EXPECT_EQ(mesh->Bounds().extents * 2, c.size);
    // Normals and texture coordinates run parallel to the vertices. The test stops here on a
    // mismatch, because the loop below uses vertex indices to read the normals.
    ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    ASSERT_EQ(mesh->UV().size(), mesh->Vertices().size());
    const auto v = mesh->Vertices();
    const auto n = mesh->Normals();
    const auto triangles = mesh->Triangles(0);
    ASSERT_FALSE(triangles.empty());
    int inward = 0;
    int misWound = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const Vector3 a = v[triangles[i]], b = v[triangles[i + 1]], c3 = v[triangles[i + 2]];
      const Vector3 centre = (a + b + c3) / 3;
      const Vector3 normal = n[triangles[i]] + n[triangles[i + 1]] + n[triangles[i + 2]];
      // These shapes are convex and centred on the origin, so the way from the origin to a
      // triangle's centre points outwards, and a good normal agrees with it. The plane passes
      // through the origin, where the product would be zero, so it is left out.
      if (c.type != engine::PrimitiveType::Plane && Vector3::Dot(normal, centre) <= 0) ++inward;
      const Vector3 face = Vector3::Cross(b - a, c3 - a);
      // The cross product of two edges gives the side a triangle faces. Triangles with hardly any
      // area have no dependable direction and are skipped.
      if (face.SqrMagnitude() > 1e-12f && Vector3::Dot(face, normal) <= 0) ++misWound;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(misWound, 0);
  }
}

TEST(MeshTest, BadGeometryIsRefusedAndTheMeshKeepsWhatItHad) {
  engine::Mesh mesh("Triangle");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
  // Each refused call must leave the three indices set above in place. With three vertices the
  // highest usable index is 2, so 3 is already too many.
  EXPECT_FALSE(mesh.SetTriangles({0, 1}, 0)) << "not whole triangles";
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}, 0)) << "an index past the vertices";
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, -1));
  EXPECT_EQ(mesh.Triangles(0).size(), 3u);
  // Asking for a sub-mesh that does not exist gives an empty list and not an error.
  EXPECT_TRUE(mesh.Triangles(5).empty());

  mesh.SetNormals({{0, 0, 1}});  // one normal for three vertices
  EXPECT_TRUE(mesh.Normals().empty());
  // Edges along +X and +Y have their cross product along +Z, which gives the normal checked below.
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.Normals().size(), 3u);
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 0, 1));
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh.Normals().empty()) << "normals that no longer match are dropped, never read past";
}

}  // namespace
