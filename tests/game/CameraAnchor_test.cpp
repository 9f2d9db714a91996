// Camera anchors: the instant pose and the smooth move of the main camera.

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/path/CameraAnchor.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using tapfit::CameraAnchor;

// Sets up one camera that anchors find through the main camera tag; they are never handed a
// pointer to it. Taking the tag away is therefore enough to test the case without a camera.
class CameraAnchorTest : public testsupport::EngineTest {
 protected:
  CameraAnchorTest() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->AddComponent<engine::Camera>();
    camera = object->GetTransform();
  }

  static CameraAnchor* Anchor(Vector3 position, Vector3 euler) {
    auto* anchor = engine::GameObject::Create("Anchor")->AddComponent<CameraAnchor>();
    anchor->SetCameraPosition(position);
    anchor->SetCameraRotation(Quaternion::Euler(euler));
    return anchor;
  }

  // Compares each axis within 0.001, since poses that come out of tweens carry rounding errors.
  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
  }

  engine::Transform* camera = nullptr;
};

TEST_F(CameraAnchorTest, ApplyInstantPutsTheCameraThereAtOnce) {
  CameraAnchor* anchor = Anchor({1, 2, 3}, {10, 20, 0});
  anchor->ApplyInstant();
  ExpectNear(camera->Position(), Vector3(1, 2, 3));
  // Rotations are compared by the angle between them, because a quaternion and its negative stand
  // for the same rotation though their components differ.
  EXPECT_LT(Quaternion::Angle(camera->Rotation(), anchor->CameraRotation()), 0.01f);
}

// Each ApplySmooth() starts two tweens. After 30 frames the first pair is still running when the
// second joins it. After 62 frames the first has ended while the second, 32 frames old, goes on;
// 30 more end that one as well. The later pair finishes last, so the camera settles at the second
// anchor.
TEST_F(CameraAnchorTest, ApplySmoothTwiceRunsTwoPairsOfTweensOnTheCamera) {
  CameraAnchor* first = Anchor({0, 0, 10}, {0, 90, 0});
  CameraAnchor* second = Anchor({4, 0, 0}, {0, 0, 0});
  first->ApplySmooth();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2);
  Step(30);
  EXPECT_GT(camera->Position().z, 1.0f) << "on its way";
  EXPECT_LT(camera->Position().z, 10.0f);
  second->ApplySmooth();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 4) << "the first pair is not stopped";
  Step(32);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2);
  Step(30);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  ExpectNear(camera->Position(), Vector3(4, 0, 0));
  EXPECT_LT(Quaternion::Angle(camera->Rotation(), Quaternion::Identity()), 0.01f);
}

TEST_F(CameraAnchorTest, WithoutAMainCameraNothingMoves) {
  // The camera object stays in the scene and just loses its tag, so its unchanged position can
  // still be checked.
  camera->GetGameObject()->SetTag("Untagged");
  Anchor({1, 1, 1}, {})->ApplySmooth();
  Anchor({1, 1, 1}, {})->ApplyInstant();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_EQ(camera->Position(), Vector3::Zero());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "no main camera"));
}

}  // namespace
