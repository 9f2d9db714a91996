// The shipped game drawn offscreen as a player sees it: the first scene with a level in play at frame
// 90, checked by its pixels at the places where the floor and the moving object project, seen through
// the start screen that still covers the level.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "support/EngineTest.h"
#include "support/OffscreenRender.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"

namespace shipped_screenshot_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class ShippedScreenshotTest : public testsupport::EngineTest {
 protected:
  ShippedScreenshotTest() : EngineTest(ReleaseBuild()) {
    engine::Random::InitState(1);
    Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
    Engine().GetApplication().SetStreamingAssetsPath(testsupport::ShippedAssetsPath() + "/StreamingAssets");
  }

  // The first scene, and a level in play: the one the game starts, or the levels manager's next.
  tapfit::Level* StartGame() {
    engine::Ref<GameObject> scene = engine::Resources::Load<GameObject>("Scenes/Main");
    if (!scene) return nullptr;
    engine::Instantiate(scene.Get());
    Step();
    tapfit::LevelsManager* levels = tapfit::GameManager::Instance()->Level();
    if (!levels) return nullptr;
    if (!levels->CurrentLevel()) levels->StartNextLevel();
    return levels->CurrentLevel();
  }

  static GameObject* Floor(const tapfit::Level& level) {
    const engine::Transform* root = level.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      GameObject* child = root->GetChild(i)->GetGameObject();
      if (child->CompareTag("LevelFloor")) return child;
    }
    return nullptr;
  }

  // `colour` as seen through the start screen's translucent backdrop, which still covers the level.
  static engine::Color Behind(engine::Color colour) {
    GameObject* backdrop = GameObject::Find("Backdrop");
    const auto* image = backdrop ? backdrop->GetComponent<engine::Image>() : nullptr;
    if (!image) return colour;
    const engine::Color over = image->GetColor();
    return engine::Color::Lerp(colour, over, over.a);
  }

  testsupport::RecordingJavaRuntime::Scope java;
};

TEST_F(ShippedScreenshotTest, ALevelInPlayShowsItsFloorAndMovingObjectInTheirColours) {
  testsupport::OffscreenRender render(Engine(), 540, 960);
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  tapfit::Level* level = StartGame();
  ASSERT_NE(level, nullptr);
  Step(88);
  const engine::Bitmap& image = render.Frame();  // frame 90
  const auto file = render.Save("level-in-play.png");
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  SCOPED_TRACE("screenshot: " + file.string());

  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 7) {
    for (int x = 0; x < image.width; x += 7) {
      const engine::Color32 c = image.At(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  }
  EXPECT_GT(colours.size(), 50u) << "a scene, not a cleared screen";

  // The front of the floor's top, where nothing of the level stands.
  GameObject* floor = Floor(*level);
  ASSERT_NE(floor, nullptr);
  const engine::Transform* floorTransform = floor->GetTransform();
  const Vector3 size = floorTransform->LossyScale();
  const Vector3 front = floorTransform->Position() + Vector3(0, size.y * 0.5f, -size.z * 0.42f);
  const engine::Vector2 floorAt = render.Project(front);
  ASSERT_TRUE(floorAt.x > 0 && floorAt.x < 540 && floorAt.y > 0 && floorAt.y < 960)
      << "the camera sees the floor";
  const engine::Color floorColour =
      Behind(floor->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainColor());
  const engine::Color32 floorPixel = testsupport::Around(image, floorAt);
  EXPECT_TRUE(testsupport::ShadeOf(floorPixel, floorColour)) << "floor " << testsupport::Describe(floorPixel);

  // The moving object, wherever it is on its path now.
  const tapfit::MovableObject* current = level->CurrentObject();
  ASSERT_NE(current, nullptr);
  std::vector<engine::MeshRenderer*> parts;
  current->movingObject->GetGameObject()->GetComponentsInChildren(parts);
  ASSERT_FALSE(parts.empty());
  const engine::MeshRenderer* body = parts.front();
  const engine::Vector2 bodyAt = render.Project(body->GetTransform()->Position());
  const engine::Color32 bodyPixel = testsupport::Around(image, bodyAt);
  EXPECT_TRUE(testsupport::ShadeOf(bodyPixel, Behind(body->GetMaterial()->MainColor())))
      << body->Name() << " " << testsupport::Describe(bodyPixel) << " at " << bodyAt.x << ", " << bodyAt.y;
}

}  // namespace
}  // namespace shipped_screenshot_test
