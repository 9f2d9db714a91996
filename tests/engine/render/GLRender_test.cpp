// Tiny scenes drawn offscreen through EGL and read back: a lit red box on a floor with its shadow, and
// a textured unlit plane under an immediate draw. Skipped, with the reason, only where EGL cannot start.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"
#include "support/OffscreenRender.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::Vector3;
using testsupport::Around;
using testsupport::Describe;

// Builds scenes for a real OpenGL device and reads the picture back. A test places its shapes,
// aims a camera, takes a frame, and then turns world positions into pixels to see what was drawn
// there.
class GLRenderTest : public testsupport::EngineTest {
 protected:
  // Creates the scene's main camera and must run before the frame is taken. Its position has to be
  // set before LookAt, which turns it from where it stands.
  void Look(Vector3 from, Vector3 at) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition(from);
    camera->GetTransform()->LookAt(at);
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.56f, 0.8f, 0.98f, 1});
  }

  Material* MakeMaterial(const char* name, Color color) {
    // The renderers keep plain pointers, so the fixture holds the materials until the test is
    // over.
    materials_.push_back(std::make_unique<Material>(name));
    materials_.back()->SetMainColor(color);
    return materials_.back().get();
  }

  static GameObject* Shape(engine::PrimitiveType type, Vector3 at, Vector3 scale, Material* material) {
    GameObject* object = GameObject::Create("Shape");
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->SetMesh(type);
    object->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
    return object;
  }

  // Members are initialised after the base class, so Engine() can be used here. The picture is
  // square, 256 pixels a side.
  testsupport::OffscreenRender render{Engine(), 256, 256};
  std::vector<std::unique_ptr<Material>> materials_;
};

TEST_F(GLRenderTest, ALitBoxStandsOnTheFloorInItsColourAndCastsAShadow) {
  // A machine without a usable EGL skips the test instead of failing it, and the check comes
  // before anything is drawn.
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  const Color floor{0.8f, 0.75f, 0.6f, 1};
  // Centred at -0.1 and 0.2 thick, the floor has its top at y = 0, exactly where the unit box
  // centred at 0.5 has its underside.
  Shape(engine::PrimitiveType::Box, {0, -0.1f, 0}, {12, 0.2f, 12}, MakeMaterial("Floor", floor));
  Shape(engine::PrimitiveType::Box, {0, 0.5f, 0}, {1, 1, 1}, MakeMaterial("Red", {0.9f, 0.2f, 0.2f, 1}));
  Look({0, 3, -6}, {0, 0.5f, 0});
  // The sun from the left: the box's shadow falls to its right, where the camera sees it.
  Engine().Module<engine::RenderPipeline>().Light().direction = Vector3(1, -1, 0).Normalized();

  const engine::Bitmap& image = render.Frame();
  render.Save("lit-box.png");
  // Stops here on an image of the wrong size, since the pixel checks below depend on it.
  ASSERT_EQ(image.width, 256);

  std::set<std::uint32_t> colours;
  // Looks at every third pixel, counted row by row: 258 is column 2 of row 1.
  for (int i = 0; i < image.width * image.height; i += 3) {
    const Color32 c = image.At(i % image.width, i / image.width);
    // Packs the three colour channels into one number so that a set can count distinct colours;
    // alpha is left out.
    colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
  }
  EXPECT_GT(colours.size(), 20u) << "a scene, not one colour";

  // The middle of the face turned to the camera, which stands on the -Z side.
  const Color32 box = Around(image, render.Project({0, 0.5f, -0.5f}));
  EXPECT_TRUE(testsupport::ShadeOf(box, {0.9f, 0.2f, 0.2f, 1})) << "the box's front " << Describe(box);
  const Color32 below = Around(image, render.Project({0, 0, -1.5f}));
  EXPECT_TRUE(testsupport::ShadeOf(below, floor)) << "the floor in front of it " << Describe(below);
  // The light falls at 45 degrees towards +X, so a box one unit high shades the floor from x = 0.5
  // to x = 1.5. The sample at 1 lies in the middle of that, and its mirror image at -1 is in full
  // light.
  const Color32 shadow = Around(image, render.Project({1.0f, 0, 0}));
  const Color32 lit = Around(image, render.Project({-1.0f, 0, 0}));
  EXPECT_TRUE(testsupport::ShadeOf(shadow, floor, 0.3f, 1.2f)) << "a shadow darkens, it does not recolour";
  // The shadow has to be at least a fifth darker than the lit floor. The two are compared with
  // each other, so no absolute brightness is assumed.
  EXPECT_LT(testsupport::Luma(shadow), 0.8f * testsupport::Luma(lit))
      << "shadow " << Describe(shadow) << " against lit floor " << Describe(lit);
}

TEST_F(GLRenderTest, TexturesAreSampledUprightAndImmediateDrawsLandInTheFrame) {
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  // Four texels, bottom row first: red, green / blue, white.
  engine::Texture2D texture(2, 2, "Quadrants");
  texture.SetPixel(0, 0, {255, 0, 0, 255});
  texture.SetPixel(1, 0, {0, 255, 0, 255});
  texture.SetPixel(0, 1, {0, 0, 255, 255});
  texture.SetPixel(1, 1, {255, 255, 255, 255});
  Material* plane = MakeMaterial("Plane", Color::White());
  // Without lighting, the pixels can be compared directly with the texel colours.
  plane->SetShader(engine::Shader::Find(engine::Shader::kUnlit));
  plane->SetMainTexture(&texture);
  Shape(engine::PrimitiveType::Plane, {0, 0, 0}, {4, 1, 4}, plane);
  // The camera looks almost straight down. The small z offset keeps the view from being exactly
  // vertical, where an up direction along Y would leave its roll undefined.
  Look({0, 6, 0.01f}, {0, 0, 0});

  Material* marker = MakeMaterial("Marker", Color::Yellow());
  marker->SetShader(engine::Shader::Find(engine::Shader::kUnlit));
  const engine::Mesh& box = engine::RenderAssets::Current()->Primitive(engine::PrimitiveType::Box);
  // The overlay pass runs after the scene, so the marker is drawn into a frame that already holds
  // the plane. The drawer only runs once Frame is called, and marker and box both live until then.
  Engine()
      .Module<engine::RenderPipeline>()
      .Pass(engine::RenderPass::Overlay)
      .Add([marker, &box](engine::RenderContext&) {
        if (marker->SetPass(0))
          engine::Graphics::DrawMeshNow(
              box, engine::Matrix4x4::TRS({0, 0.5f, 0}, engine::Quaternion::Identity(), Vector3::One()));
      });

  const engine::Bitmap& image = render.Frame();
  render.Save("textured-plane.png");
  // The plane spans -2 to 2, so x = -1.5 maps to 0.125 across the texture, well inside the left
  // texel. All four floor points also lie clear of the marker, which covers only the middle.
  struct Case {
    Vector3 at;
    Color32 colour;
  };
  // Texture coordinates run from the plane's -X, -Z corner; texels are sampled, not blended, at centres.
  const Case cases[] = {{{-1.5f, 0, -1.5f}, {255, 0, 0, 255}},
                        {{1.5f, 0, -1.5f}, {0, 255, 0, 255}},
                        {{-1.5f, 0, 1.5f}, {0, 0, 255, 255}},
                        {{1.5f, 0, 1.5f}, {255, 255, 255, 255}},
                        {{0, 1, 0}, {255, 255, 0, 255}}};  // the immediate box's top, yellow as set
  for (const Case& c : cases) {
    // Project gives fractional pixel positions, which are cut down to whole ones. One pixel is
    // enough because the areas around these points have a single colour.
    const Color32 pixel =
        image.At(static_cast<int>(render.Project(c.at).x), static_cast<int>(render.Project(c.at).y));
    SCOPED_TRACE(Describe(c.colour));
    // Allows 24 of 255 steps per channel, enough for small differences between drivers but far too
    // little to confuse two of the colours.
    EXPECT_NEAR(pixel.r, c.colour.r, 24) << Describe(pixel);
    EXPECT_NEAR(pixel.g, c.colour.g, 24) << Describe(pixel);
    EXPECT_NEAR(pixel.b, c.colour.b, 24) << Describe(pixel);
  }
}

}  // namespace
